#pragma once

#include <vector>

#include "lib/klulib/records.h"

namespace vorentis::klfdat {

/// A point of the surface being edited.
struct Shot {
    double offset = 0;
    double elevation = 0;
    double instrument_height = 0;  ///< 0 for a shot that was not taken as a rod reading
    bool entered = true;           ///< false for a point that generation or clipping has made
    bool operator==(const Shot&) const = default;

    SectionPoint point() const { return {offset, elevation}; }
};

using Shots = std::vector<Shot>;

Polyline outline(const Shots& shots);

/// The shots from left to right. Of two at one offset the later is moved 2 `TOL` to the right, so that a vertical
/// face keeps the order in which it was entered, even when part of it has been moved before.
Shots sorted_shots(const Shots& shots, double TOL);

/// The index of the shot that is nearest to a point; 0 when there are none.
int nearest_shot(const Shots& shots, SectionPoint point);

/// Whether a surface reaches to an offset.
bool spans(const Polyline& surface, double offset, double TOL);

}  // namespace vorentis::klfdat
