/*
 * Places shots on a target surface: straight at an offset, at the target's own points inside an
 * interval, or where a sloping line from an end shot first meets it. The target has to run from
 * left to right, and TOL is the slack in comparing offsets and elevations.
 */
#include "programs/klfdat/pinning.h"

#include <algorithm>
#include <cmath>

#include "lib/sections/geometry.h"

namespace vorentis::klfdat {

std::optional<Shot> pinned_by_offset(double offset, const Polyline& target, double TOL) {
    if (!spans(target, offset, TOL)) return std::nullopt;
    return Shot{offset, SURFELEV(offset, target, TOL)};
}

Shots shots_on_interval(double one_end, double other_end, const Polyline& target, double TOL) {
    const auto [left, right] = std::minmax(one_end, other_end);
    Shots shots;
    for (const SectionPoint& point : target) {
        // Points within TOL of an end are left out: between 10 and 20 with a TOL of 0.01, a point
        // at 10.005 is dropped.
        if (point.offset > left + TOL && point.offset < right - TOL) shots.push_back({point.offset, point.elevation});
    }
    return shots;
}

std::optional<Shot> pinned_by_slope(SectionPoint end_shot, Outward outward, double percent, const Polyline& target,
                                    double TOL) {
    const double direction = outward == Outward::right ? 1 : -1;
    // A second point 100 outward fixes the slope: from (50, 20) to the left at 10 percent it is
    // (-50, 30).
    const SectionPoint along{end_shot.offset + 100 * direction, end_shot.elevation + percent};
    Polyline walk = target;
    // The walk must go outward, because the first crossing that fits is the one returned.
    if (outward == Outward::left) std::ranges::reverse(walk);

    for (std::size_t next = 1; next < walk.size(); ++next) {
        const SectionPoint& from = walk[next - 1];
        const SectionPoint& to = walk[next];
        const auto crossing = SEGCROSS(end_shot, along, from, to, TOL);
        // An end shot that already lies on the target crosses it at the shot itself, a hair outward once stored.
        const bool at_end_shot = crossing && std::abs(crossing->offset - end_shot.offset) <= TOL &&
                                 std::abs(crossing->elevation - end_shot.elevation) <= TOL;
        if (!crossing || at_end_shot || (crossing->offset - end_shot.offset) * direction <= 0) continue;
        // The elevation counts too: the line passes over or under a vertical face at the face's own offset.
        const auto between = [&](double value, double one, double other) {
            return value > std::min(one, other) - TOL && value < std::max(one, other) + TOL;
        };
        if (between(crossing->offset, from.offset, to.offset) &&
            between(crossing->elevation, from.elevation, to.elevation)) {
            return Shot{crossing->offset, crossing->elevation};
        }
    }
    return std::nullopt;
}

// A ratio of 2 gives 50 percent; 0 is taken as 0.001 and gives 100000 percent instead of a
// division by zero.
double percent_of_ratio(double ratio) { return 100 / (ratio == 0 ? 0.001 : ratio); }

}  // namespace vorentis::klfdat
