#pragma once

// Exact areas between polylines. The section is cut into strips at every corner and every crossing, so that within
// a strip any depth between two surfaces varies linearly. Two columns at the strip's Gauss points then give both
// its area and its moment without error, however the surfaces touch, cross or step.

#include <algorithm>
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

/// Follows one surface from left to right.
class Trace {
public:
    explicit Trace(const Polyline& surface) : surface_(surface) {}

    /// Moves on to the segment right of an offset, and returns the offset of the next corner, or `end` if sooner.
    double advance_to(double offset, double end) {
        while (next_ < surface_.size() && surface_[next_].offset <= offset) ++next_;
        return next_ < surface_.size() ? std::min(surface_[next_].offset, end) : end;
    }

    bool is_present() const { return next_ > 0 && next_ < surface_.size(); }

    double elevation(double offset) const {
        const SectionPoint from = surface_[next_ - 1];
        const SectionPoint to = surface_[next_];
        return from.elevation + (to.elevation - from.elevation) * ((offset - from.offset) / (to.offset - from.offset));
    }

private:
    const Polyline& surface_;
    std::size_t next_ = 0;
};

/// The room that a scan of columns works in. A run keeps one from section to section, so that measuring a section
/// takes no memory of its own; each scan starts by clearing it.
struct ColumnBuffers {
    std::vector<Trace> traces;
    std::vector<Level> levels;
    std::vector<double> edges;
};

/// Visits the columns under the first surface. A stretch where a surface runs backwards is passed over.
void for_each_column(std::span<const Polyline* const> surfaces, ColumnBuffers& buffers,
                     const std::function<void(const Column&)>& visit);

/// The area where one polyline lies below another, over the offsets that both cover.
EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL, ColumnBuffers& buffers);
EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL);

}  // namespace vorentis::klcoor
