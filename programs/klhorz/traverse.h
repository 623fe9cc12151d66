#pragma once

// The alignment while it is edited: a chain of PIs, each either fixed or hanging on the course before it.

#include <vector>

#include "lib/alignment/alignment.h"
#include "lib/alignment/superelevation.h"

namespace vorentis::klhorz {

/// A PI with the course that leaves it. The angle is in the kind of the record.
struct TraversePI {
    PIREC record;
    double course_angle = 0;  ///< degrees; not rounded to the seconds shown, so that unfixing a PI never moves it
    double course_length = 0;
    Superelevation superelevation;
};

/// Change `pis` or `bop_station`, then `recompute`.
class Traverse {
public:
    Traverse() = default;
    /// Takes the PIs where they stand, fixed or not.
    Traverse(const Alignment& alignment, const std::vector<Superelevation>& superelevation);

    std::vector<TraversePI> pis;
    double bop_station = 0;

    int size() const { return static_cast<int>(pis.size()); }
    bool is_inner(int index) const { return index > 0 && index < size() - 1; }

    /// Places every unfixed PI by its course, derives the course to every fixed one, and works out the curves and
    /// stations.
    void recompute();
    /// Takes a PI out and recomputes. The station of the BOP stays.
    void remove(int index);

    Alignment alignment() const;
    std::vector<Superelevation> superelevation() const;
    const ElementTable& elements() const { return elements_; }
    std::vector<Overlap> overlaps(double tolerance) const;

private:
    double azimuth(int course) const;
    void derive_course(int course);
    void place_end_of(int course);
    void update_curves();

    ElementTable elements_;
};

}  // namespace vorentis::klhorz
