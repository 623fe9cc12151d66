#pragma once

#include <vector>

#include "lib/alignment/alignment.h"

namespace vorentis {

/// An alignment from station 0 through these PIs, with a curve of one radius at each inner one.
inline Alignment road_through(const std::vector<PlanPoint>& points, double radius = 0) {
    Alignment alignment;
    for (const PlanPoint point : points) alignment.push_back({.point = point, .radius = radius});
    restation(alignment);
    return alignment;
}

}  // namespace vorentis
