#pragma once

#include "engine/klsect/contour_map.h"
#include "engine/klsect/section.h"

namespace vorentis::klsect {

/// Reads the map once and gives every section its points, unsorted: the map points on its line, the crossings with
/// the map's edges, and its two ends where they lie on the map (once for each triangle that they lie on).
/// Stops the run at a neighbour that has left the point window.
void PROFCA3(MapReader& map, PROTAB& sections);

}  // namespace vorentis::klsect
