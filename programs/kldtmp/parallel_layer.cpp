/*
 * Converts a layer between elevations and depths below a ground line. depths_below measures each
 * layer point against the ground at its offset, and layer_at_depths hangs stored depths under a
 * ground line, which may be a different one. Both interpolate through value_at, which needs at
 * least one point and offsets that do not fall from left to right; the early returns for empty
 * lines keep the first rule.
 */
#include "programs/kldtmp/parallel_layer.h"

#include <algorithm>
#include <cmath>

namespace vorentis::kldtmp {
namespace {

/// A line's value at an offset: prolonged on the left, level on the right.
double value_at(const Polyline& line, double offset) {
    // The search starts at the second point so that there is a point before it. Left of the line
    // the first segment is prolonged: from (0, 10) to (10, 20), offset -5 gives 5.
    const auto to = std::find_if(line.begin() + 1, line.end(), [&](SectionPoint p) { return p.offset >= offset; });
    if (to == line.end()) return line.back().elevation;
    const SectionPoint from = *(to - 1);
    // Equal offsets can meet here only when the line begins with a vertical face. The mean stands
    // in for a division by zero.
    if (from.offset == to->offset) return (from.elevation + to->elevation) / 2;
    return std::lerp(from.elevation, to->elevation, (offset - from.offset) / (to->offset - from.offset));
}

/// The same, but at a vertical face the value on its right.
double value_beyond_face(const Polyline& line, double offset) {
    const auto last = std::find_if(line.rbegin(), line.rend(), [&](SectionPoint p) { return p.offset == offset; });
    return last != line.rend() ? last->elevation : value_at(line, offset);
}

}  // namespace

Polyline depths_below(const Polyline& ground, const Polyline& layer) {
    if (ground.empty()) return {};
    Polyline depths;
    for (const SectionPoint point : layer) {
        // The second of two layer points at one offset is the far side of a face, so it is
        // measured from the ground's far side too.
        const bool ends_face = !depths.empty() && depths.back().offset == point.offset;
        const double top = ends_face ? value_beyond_face(ground, point.offset) : value_at(ground, point.offset);
        depths.push_back({point.offset, top - point.elevation});
    }
    return depths;
}

Polyline layer_at_depths(const Polyline& ground, const Polyline& depths, double TOL) {
    if (ground.empty() || depths.empty()) return {};
    Polyline layer;
    const auto add = [&](double offset, double top, double depth) {
        layer.push_back({offset, std::abs(depth) < TOL ? top : top - depth});
    };
    auto next = depths.begin();
    for (const SectionPoint point : ground) {
        // Depth points between two ground points get a point of their own. Those left of the
        // ground, or within TOL of the point last added, are passed over, and those right of the
        // ground are never reached.
        for (; next != depths.end() && next->offset < point.offset - TOL; ++next)
            if (!layer.empty() && next->offset > layer.back().offset + TOL)
                add(next->offset, value_at(ground, next->offset), next->elevation);
        add(point.offset, point.elevation, value_at(depths, point.offset));
    }
    return layer;
}

}  // namespace vorentis::kldtmp
