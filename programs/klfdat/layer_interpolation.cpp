/*
 * Works out the shape of one layer between two control sections. The constructor turns both
 * control lines into nodes and links them into a strip; cut interpolates along each link and fits
 * the result to a section's ground, and thinned then drops points that hardly bend the line. The
 * levels in the links are elevations for an absolute layer and depths for a parallel one, so every
 * step has to respect absolute_. Lines must be sorted by offset and not empty.
 */
#include "programs/klfdat/layer_interpolation.h"

#include <algorithm>
#include <cmath>

#include "lib/sections/geometry.h"
#include "programs/klfdat/layer_shaping.h"

namespace vorentis::klfdat {
namespace {

bool has_point_at(const Polyline& line, double offset, double TOL) {
    const auto point = std::ranges::lower_bound(line, offset - TOL, {}, &SectionPoint::offset);
    return point != line.end() && point->offset <= offset + TOL;
}

// Points within TOL of an edge are left out, since the edge points made here stand in for them.
// The ground must have points.
Polyline fitted_to_width(const Polyline& layer, const Polyline& ground, double TOL) {
    const double left = ground.front().offset;
    const double right = ground.back().offset;
    Polyline fitted{{left, SURFELEV(left, layer, TOL)}};
    for (const SectionPoint& point : layer) {
        if (point.offset > left + TOL && point.offset < right - TOL) fitted.push_back(point);
    }
    if (right > left) fitted.push_back({right, SURFELEV(right, layer, TOL)});
    return fitted;
}

// A run below 0.1 counts as a vertical face, with a huge slope that keeps the sign of the rise;
// this also avoids dividing by zero.
double slope(const SectionPoint& from, const SectionPoint& to) {
    constexpr double least_run = 0.1;
    constexpr double vertical = 65535;
    const double rise = to.elevation - from.elevation;
    if (to.offset - from.offset >= least_run) return rise / (to.offset - from.offset);
    return rise == 0 ? 0 : std::copysign(vertical, rise);
}

// Slopes of 0.40 and then 0.48 differ by 0.08, less than a quarter of 0.40, so the point may go.
// After a level stretch the limit is 0, so the point stays.
bool bends_little(const SectionPoint& before, const SectionPoint& point, const SectionPoint& after) {
    const double arriving = slope(before, point);
    return std::abs(slope(point, after) - arriving) < std::abs(arriving) * 0.25;
}

}  // namespace

LayerStrip::LayerStrip(const ControlLayer& previous, const ControlLayer& next, bool absolute, double TOL)
    : absolute_(absolute), TOL_(TOL) {
    const std::vector<Node> back = nodes_of(previous);
    const std::vector<Node> ahead = nodes_of(next);
    auto one = back.begin();
    auto other = ahead.begin();
    links_.push_back({*one, *other});
    // Of the two links that could come next, the shorter is taken.
    while (one + 1 != back.end() || other + 1 != ahead.end()) {
        // With offsets -20, 0, 20 behind and -20, 20 ahead, the links run (-20, -20), (0, -20),
        // (0, 20), (20, 20). Neither side ever steps back, so the offsets of a cut stay in order
        // at any share from 0 to 1. When one side is used up, the other advances alone.
        const bool back_advances = other + 1 == ahead.end() ||
                                   (one + 1 != back.end() &&
                                    std::abs(one->offset - other[1].offset) > std::abs(one[1].offset - other->offset));
        ++(back_advances ? one : other);
        links_.push_back({*one, *other});
    }
}

std::vector<LayerStrip::Node> LayerStrip::nodes_of(const ControlLayer& control) const {
    const Polyline& ground = control.ground;
    std::vector<Node> nodes;
    for (const SectionPoint& point : control.layer) {
        if (absolute_) {
            nodes.push_back({point.offset, point.elevation, true});
        } else {
            // Depth counts downward: ground at 100 over a layer at 94 gives 6. A point under a
            // ground point is no feature, because the ground of the new section brings its own
            // points.
            const double depth = SURFELEV(point.offset, ground, TOL_) - point.elevation;
            nodes.push_back({point.offset, depth, !has_point_at(ground, point.offset, TOL_)});
        }
    }
    return nodes;
}

Polyline LayerStrip::cut(double share, const Polyline& ground) const {
    Polyline levels;
    Polyline features;
    levels.reserve(links_.size());
    for (const Link& link : links_) {
        // At share 0.25, a link from offset -20, level 4 to offset -28, level 8 gives offset -22,
        // level 5.
        levels.push_back({std::lerp(link.previous.offset, link.next.offset, share),
                          std::lerp(link.previous.level, link.next.level, share)});
        if (link.previous.is_feature && link.next.is_feature) features.push_back(levels.back());
    }
    return absolute_ ? fitted_to_width(levels, ground, TOL_) : follow_ground(levels, features, ground);
}

Polyline LayerStrip::follow_ground(const Polyline& depths, const Polyline& features, const Polyline& ground) const {
    Polyline layer;
    auto feature = features.begin();
    for (const SectionPoint& point : ground) {
        // Features are placed between the ground points they fall between, which keeps the layer
        // sorted. One before the first ground point, past the last, or within TOL of any gets no
        // point of its own.
        for (; feature != features.end() && feature->offset < point.offset - TOL_; ++feature) {
            if (layer.empty() || has_point_at(ground, feature->offset, TOL_)) continue;
            layer.push_back({feature->offset, SURFELEV(feature->offset, ground, TOL_) - feature->elevation});
        }
        layer.push_back({point.offset, point.elevation - depth_at(point.offset, depths, TOL_)});
    }
    return layer;
}

Polyline LayerStrip::thinned(const Polyline& cut, const Polyline& ground) const {
    Polyline kept;
    kept.reserve(cut.size());
    for (std::size_t index = 0; index < cut.size(); ++index) {
        const SectionPoint& point = cut[index];
        const bool may_go =
            index > 0 && index + 2 < cut.size() && (absolute_ || !has_point_at(ground, point.offset, TOL_));
        // The slope is taken from the last point kept, not the last one looked at, so that a slow
        // curve cannot be thinned away bit by bit. The first point is always kept, so kept.back()
        // exists.
        if (!may_go || !bends_little(kept.back(), point, cut[index + 1])) kept.push_back(point);
    }
    return kept;
}

}  // namespace vorentis::klfdat
