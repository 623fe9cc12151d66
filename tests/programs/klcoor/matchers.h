/*
 * Lets gmock compare section lines and end areas within absolute tolerances, and print their
 * values when a match fails.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "lib/klulib/records.h"

namespace vorentis {

inline void PrintTo(const SectionPoint& point, std::ostream* out) {
    *out << "(" << point.offset << ", " << point.elevation << ")";
}

inline void PrintTo(const EndArea& area, std::ostream* out) { *out << area.area << " at " << area.centroid; }

// The argument is a tuple, because Pointwise hands over each actual point paired with its expected
// one.
MATCHER(NearPoint, "") {
    const SectionPoint& one = std::get<0>(arg);
    const SectionPoint& other = std::get<1>(arg);
    return std::abs(one.offset - other.offset) < 1e-3 && std::abs(one.elevation - other.elevation) < 1e-3;
}

// Lengths must agree too, so a point that the line holds twice must be expected twice.
inline auto RunsThrough(const Polyline& expected) { return testing::Pointwise(NearPoint(), expected); }

MATCHER_P2(IsArea, area, centroid, "") {
    return std::abs(arg.area - area) < 2e-3 && std::abs(arg.centroid - centroid) < 2e-3;
}

inline EndArea fill_of(const VOLREC& areas) { return {areas.second, areas.third}; }

}  // namespace vorentis
