#pragma once

#include "platform/drives.h"

namespace vorentis {

/// The cross-section engine: cuts the ground along section lines out of a contour map in the current directory.
/// It reports through its status file. A damaged map is an `Error`, and leaves the status without a point count.
void KLSECT(const Drives& drives);

}  // namespace vorentis
