#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorentis::zhvmap {

struct SurveyPoint {
    double east, north, elevation;
    int line;  ///< of the points file, for messages
};

/// Reads one point a line, skipping empty lines. Refuses any other line that is not three numbers.
std::vector<SurveyPoint> read_points(const std::string& text);

/// A point in the map's own 16-bit units.
struct RawPoint {
    int east, north, elevation;
    int line;
};

struct RawSurvey {
    float origin_east, origin_north, elevation_base;
    float plan_step, elevation_step;
    /// By easting, then by northing; no two share a place.
    std::vector<RawPoint> points;
    /// The line of each point that fell on the place of another, and the line of that other point, which it was
    /// merged into.
    std::vector<std::pair<int, int>> merged;
};

/// Chooses the finest round steps that span the points. Points that fall on one place of the map are merged, unless
/// their elevations differ by more than the plan step. Refuses a survey that needs too coarse a step, and two
/// elevations in one place.
RawSurvey to_raw_units(const std::vector<SurveyPoint>& points);

}  // namespace vorentis::zhvmap
