#pragma once

// Which section the viewer goes to, and how much of it it shows.

#include <vector>

#include "lib/klulib/records.h"
#include "lib/project/surface_modes.h"
#include "platform/graphics.h"

namespace vorentis::klsplt {

enum class Direction { forward = 1, backward = -1 };

/// The index of the first section at or beyond a station, stepping in a direction. Of a station that an equation
/// makes occur twice, the one that is reached first from the current section counts.
int section_at_station(const std::vector<double>& stations, int current, double station, Direction direction,
                       double TOL);

/// The window that shows all visible surfaces.
WorldWindow full_view(const std::vector<Polyline>& surfaces, const std::vector<MODEREC>& modes);

}  // namespace vorentis::klsplt
