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

/// Change `pis`, their superelevation included, or `bop_station`, then `recompute`.
class Traverse {
public:
    /// Takes the PIs where they stand, fixed or not. Curves overlap by more than `TOL`.
    Traverse(const Alignment& alignment, const std::vector<Superelevation>& superelevation, double TOL);

    std::vector<TraversePI> pis;
    double bop_station = 0;

    int size() const { return static_cast<int>(pis.size()); }
    bool is_inner(int index) const { return index > 0 && index < size() - 1; }

    /// Places every unfixed PI by its course, derives the course to every fixed one, and works out the curves,
    /// stations and overlaps.
    void recompute();
    /// Takes a PI out and recomputes. The station of the BOP stays.
    void remove(int index);

    Alignment alignment() const;
    std::vector<Superelevation> superelevation() const;
    const ElementTable& elements() const { return elements_; }
    /// One for each PI, as they were at the last recompute.
    const std::vector<Overlap>& overlaps() const { return overlaps_; }
    bool has_overlaps() const;
    /// For each PI, whether it has a curve between courses that turn right round, which no curve can join.
    std::vector<bool> reversed_curves() const;

private:
    double azimuth(int course) const;
    void derive_course(int course);
    void place_end_of(int course);
    void update_curves();

    double TOL_;
    ElementTable elements_;
    std::vector<Overlap> overlaps_;
};

}  // namespace vorentis::klhorz
