#pragma once

// Placing shots on another surface of the section, the target.

#include <optional>

#include "programs/klfdat/shots.h"

namespace vorentis::klfdat {

/// The shot on the target at an offset; nothing when the target does not reach there.
std::optional<Shot> pinned_by_offset(double offset, const Polyline& target, double TOL);

/// The target's points strictly between two offsets, from left to right.
Shots shots_on_interval(double one_end, double other_end, const Polyline& target, double TOL);

enum class Outward { left, right };

/// Where a line from an end shot, rising outward by so many percent, first meets the target.
std::optional<Shot> pinned_by_slope(SectionPoint end_shot, Outward outward, double percent, const Polyline& target,
                                    double TOL);

/// The percent slope of a ratio H/V; a ratio of 0 is all but vertical.
double percent_of_ratio(double ratio);

}  // namespace vorentis::klfdat
