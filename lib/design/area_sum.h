#pragma once

#include "lib/klulib/records.h"

namespace vorentis {

/// Adds up areas together with their moments about the centre line, which give the centroid of the whole.
class AreaSum {
public:
    void add(EndArea part) {
        area_ += part.area;
        moment_ += part.area * part.centroid;
    }
    void subtract(EndArea part) { add({-part.area, part.centroid}); }

    /// An area below the tolerance is no area, and has its centroid at 0.
    EndArea total(double TOL) const { return area_ < TOL ? EndArea{} : EndArea{area_, moment_ / area_}; }

private:
    double area_ = 0;
    double moment_ = 0;
};

}  // namespace vorentis
