#pragma once

// The layers below the ground must span the ground's width, and none may rise above the one over it.

#include <functional>

#include "lib/project/section_store.h"
#include "lib/sections/geometry.h"
#include "lib/stations/station_list.h"

namespace vorentis {

/// A layer widened to the ground's two ends and then cut off at `limit`, the surface above it. An absolute layer
/// goes on at the slope of its outer segments, a parallel one at the depth of its outer points.
ClippedSurface resolved_layer(const Polyline& layer, bool absolute, const Polyline& ground, const Polyline& limit,
                              double TOL);

/// Resolves the original layers of every marked station from the top down, raising MNOP where one needs more room.
/// `show_station` is told of each station as its turn comes.
void SURFFIX(SectionStore& store, StationList& list, double TOL, const std::function<void(double)>& show_station);

}  // namespace vorentis
