#pragma once

// The terrain model of one original surface: the surveyed points in plan, and strips of triangles that join each
// survey section to the next. Points and triangles are numbered from 1.

#include <array>
#include <vector>

#include "lib/stations/section_line.h"

namespace vorentis::kldtmp {

/// The model files number points and triangles in 16 bits, and the triangles are followed by an end record.
constexpr int max_points = 32767;
constexpr int max_triangles = 32766;

/// A surveyed point, east and north of the design alignment's first PI.
struct TINPOINT {
    PlanPoint place;
    double height = 0;  ///< the elevation or, on a parallel layer, the depth below the ground
    bool operator==(const TINPOINT&) const = default;
};

/// A triangle. Edge k runs from vertex k to the next, and neighbour k lies across it; 0 is the model's boundary.
struct TINTRI {
    std::array<int, 3> vertices{};
    std::array<int, 3> neighbours{};
    bool operator==(const TINTRI&) const = default;
};

struct TerrainModel {
    std::vector<TINPOINT> points;
    std::vector<TINTRI> triangles;
    bool operator==(const TerrainModel&) const = default;

    const TINPOINT& point(int number) const { return points[number - 1]; }
    const TINTRI& triangle(int number) const { return triangles[number - 1]; }
};

/// One surface of a survey section, and where it was measured. No points means a gap in the surface.
struct SurveySection {
    SectionLine line;
    Polyline points;
};

/// Joins consecutive sections; nothing bridges a gap. A section of one point has no width and is passed over.
/// Error 6 when the model would hold too many points or triangles.
TerrainModel TINBUILD(const std::vector<SurveySection>& sections, double tolerance);

/// The most points that two consecutive sections have together: about what a cut between them crosses.
int largest_pair(const std::vector<SurveySection>& sections);

}  // namespace vorentis::kldtmp
