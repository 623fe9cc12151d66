#include "programs/klfdat/shots.h"

#include <algorithm>
#include <cmath>

namespace vorentis::klfdat {

Polyline outline(const Shots& shots) {
    Polyline points;
    for (const Shot& shot : shots) points.push_back(shot.point());
    return points;
}

Shots sorted_shots(Shots shots, double TOL) {
    std::ranges::stable_sort(shots, {}, &Shot::offset);
    for (std::size_t index = 1; index < shots.size(); ++index) {
        const double left = shots[index - 1].offset;
        if (shots[index].offset < left + TOL) shots[index].offset = left + 2 * TOL;
    }
    return shots;
}

int nearest_shot(const Shots& shots, SectionPoint point) {
    const auto distance = [&](const Shot& shot) {
        return std::hypot(shot.offset - point.offset, shot.elevation - point.elevation);
    };
    return static_cast<int>(std::ranges::min_element(shots, {}, distance) - shots.begin());
}

bool spans(const Polyline& surface, double offset, double TOL) {
    return !surface.empty() && offset > surface.front().offset - TOL && offset < surface.back().offset + TOL;
}

}  // namespace vorentis::klfdat
