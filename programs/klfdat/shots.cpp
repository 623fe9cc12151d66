/*
 * Puts shots in order and finds points and offsets among them, with TOL as the distance within
 * which two offsets count as one.
 */
#include "programs/klfdat/shots.h"

#include <algorithm>
#include <cmath>

namespace vorentis::klfdat {

Polyline outline(const Shots& shots) {
    Polyline points;
    for (const Shot& shot : shots) points.push_back(shot.point());
    return points;
}

Shots sorted_shots(const Shots& shots, double TOL) {
    Shots sorted;
    for (Shot shot : shots) {
        // With a TOL of 0.01, three shots at 10 end up at 10, 10.02 and 10.04.
        auto place = std::ranges::upper_bound(sorted, shot.offset - TOL, {}, &Shot::offset);
        for (; place != sorted.end() && place->offset < shot.offset + TOL; ++place)
            shot.offset = place->offset + 2 * TOL;
        sorted.insert(place, shot);
    }
    return sorted;
}

int nearest_shot(const Shots& shots, SectionPoint point) {
    const auto distance = [&](const Shot& shot) {
        return std::hypot(shot.offset - point.offset, shot.elevation - point.elevation);
    };
    // Of equally near shots the first is taken.
    return static_cast<int>(std::ranges::min_element(shots, {}, distance) - shots.begin());
}

bool spans(const Polyline& surface, double offset, double TOL) {
    // Looks only at the two end points, so the surface must run from left to right.
    return !surface.empty() && offset > surface.front().offset - TOL && offset < surface.back().offset + TOL;
}

}  // namespace vorentis::klfdat
