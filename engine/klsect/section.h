#pragma once

#include <vector>

namespace vorentis::klsect {

constexpr int max_section_lines = 2000;
constexpr int max_section_points = 5000;

/// A place in plan.
struct Position {
    double east = 0, north = 0;
};

/// A straight line in plan. Its stations run from 0 at its start to `length` at its end.
struct SectionLine {
    Position start;
    double cosine = 1, sine = 0;
    double length = 0;

    double station_of(Position at) const { return (at.east - start.east) * cosine + (at.north - start.north) * sine; }
    /// Positive to the left.
    double offset_of(Position at) const { return (at.north - start.north) * cosine - (at.east - start.east) * sine; }
    Position at(double station) const { return {start.east + station * cosine, start.north + station * sine}; }
};

/// A point of the ground under a section line. A run holds them all, so they are kept small.
struct GroundPoint {
    float station, elevation;
};

struct Section {
    SectionLine line;
    std::vector<GroundPoint> points;
};

/// The table of section lines, each with the points found so far.
using PROTAB = std::vector<Section>;

}  // namespace vorentis::klsect
