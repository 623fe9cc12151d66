#pragma once

// A parallel layer is modelled by its depth, not its elevation, so that it follows the ground wherever that is cut.

#include "lib/klulib/records.h"

namespace vorentis::kldtmp {

/// The layer's points, each with its depth below the ground in place of its elevation. Empty without ground.
Polyline depths_below(const Polyline& ground, const Polyline& layer);

/// The layer that lies at these depths, over the ground's width, with a point wherever either line has one.
/// Empty when either is.
Polyline layer_at_depths(const Polyline& ground, const Polyline& depths, double TOL);

}  // namespace vorentis::kldtmp
