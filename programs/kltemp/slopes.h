#pragma once

// Slopes as the user gives them, as a table keeps them, and as the picture shows them.

#include <optional>
#include <vector>

#include "lib/templates/template.h"

namespace vorentis::kltemp {

/// The range of every coordinate and slope field.
constexpr double lowest_value = -999.999;
constexpr double highest_value = 9999.999;

/// A slope in its two usual forms. A form is missing where it has no value that a field could hold.
struct SlopeForms {
    std::optional<double> run_per_rise;  ///< H/V
    std::optional<double> percent;       ///< %S
};

SlopeForms forms_of(double angle);
/// Of the segment between two points, looking outward.
SlopeForms forms_between(const TMPLPOINT& from, const TMPLPOINT& to, Side side);

/// A run of 0 is a wall: up in a cut, down in a fill.
double angle_from_run(double run_per_rise, Detail detail);
double angle_from_percent(double percent);

/// Puts the slopes in ascending order of maximum depth, and returns where the slope at index `followed` went.
int sort_by_depth(SlopeTable& slopes, int followed = -1);
/// Adds a depth-controlled slope at the end and sorts the table, and returns the new slope's index. A single slope
/// becomes the one of unlimited depth.
int add_slope(SlopeTable& slopes, SIDESLOPE slope);

struct Segment {
    TMPLPOINT from, to;
};

/// The special slopes that a detail has on a side: none in fill.
int special_slope_count(const TEMPLATE& design, Detail detail, Side side);

/// A side's slopes for the picture: the special slopes one after the other from the hinge point, then all the side
/// slopes from the end of those.
std::vector<Segment> slope_segments(const TEMPLATE& design, Detail detail, Side side, TMPLPOINT hinge);

}  // namespace vorentis::kltemp
