#pragma once

// Keeping an original surface between its neighbours, and filling it out to the width of the ground.

#include "programs/klfdat/shots.h"

namespace vorentis::klfdat {

/// The other original surfaces of a section that have points.
struct Neighbours {
    Polyline ground;              ///< empty when the ground itself is being edited
    std::vector<Polyline> above;  ///< the nearest first
    Polyline below;               ///< the nearest
};

/// `surfaces` holds the section's surfaces, from surface 1, and `NO` of them are original.
Neighbours neighbours_of(int surface, int NO, const std::vector<Polyline>& surfaces);

enum class ShotFault { none, above_overlying, below_underlying };

/// Checks a shot against the nearest surface over it or, when there is none, the one under it. A neighbour has no
/// say beyond its own width.
ShotFault SHOTCHK(SectionPoint shot, const Neighbours& neighbours, double TOL);

enum class PointGeneration {
    off,
    parallel,  ///< a point under each point of the ground, at the depth of the shots around it
    absolute,  ///< the outer segments are prolonged to the edges of the ground
};

/// Rebuilds a layer from its entered shots, and clips it wherever a neighbour overlaps it.
Shots PTGEN(const Shots& shots, PointGeneration generation, const Neighbours& neighbours, double TOL);

/// The depth of a layer, given as points of offset and depth; beyond its ends the outer depths hold.
double depth_at(double offset, const Polyline& depths, double TOL);

}  // namespace vorentis::klfdat
