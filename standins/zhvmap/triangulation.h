#pragma once

#include <array>
#include <vector>

#include "standins/zhvmap/survey.h"

namespace vorentis::zhvmap {

/// Three points by their places in the survey, ascending.
using Triangle = std::array<int, 3>;

/// Twice the area of a triangle: positive when its corners run anticlockwise, 0 when they lie in line.
long turn(const RawPoint& first, const RawPoint& second, const RawPoint& third);

/// The Delaunay triangles. Refuses points that lie on one straight line.
std::vector<Triangle> triangulate(const std::vector<RawPoint>& points);

/// The border of any large survey is closed by long triangles that hold no measured ground, and whose corners stand
/// too far apart in the map to refer to each other. If there are such edges, this takes them off from the outside,
/// never losing a point or cutting the map in two. Returns the number of triangles taken.
int trim_long_border(std::vector<Triangle>& triangles, int longest_reference);

/// Earlier neighbours of a point, in turn: each two in a row form a triangle with it.
struct Fan {
    int apex;
    std::vector<int> neighbours;
};

/// A fan for each point, in the order of the points. One at a notch of the border has a fan on either side of it.
std::vector<Fan> fans_of(const std::vector<RawPoint>& points, const std::vector<Triangle>& triangles);

}  // namespace vorentis::zhvmap
