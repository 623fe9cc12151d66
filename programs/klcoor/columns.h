#pragma once

// Exact areas between polylines. The section is cut into strips at every corner and every crossing, so that within
// a strip any depth between two surfaces varies linearly. Two columns at the strip's Gauss points then give both
// its area and its moment without error, however the surfaces touch, cross or step.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "lib/klulib/records.h"

namespace vorentis::klcoor {

/// The elevation of a surface at some offset; nothing where it does not reach.
using Level = std::optional<double>;

/// A vertical line through a section, which stands for a part of its width.
struct Column {
    double offset = 0;
    double width = 0;
    std::span<const Level> levels;  ///< one for each surface

    /// The area for which a depth in this column stands; a negative depth is none.
    EndArea area(double depth) const { return {depth > 0 ? depth * width : 0, offset}; }
};

/// Visits the columns under the first surface. A stretch where a surface runs backwards is passed over.
void for_each_column(const std::vector<const Polyline*>& surfaces, const std::function<void(const Column&)>& visit);

/// The area where one polyline lies below another, over the offsets that both cover.
EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL);

}  // namespace vorentis::klcoor
