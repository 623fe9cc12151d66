#pragma once

// The questions before the engine runs. In each of them the user can also leave the program.

#include "lib/frame/frame.h"
#include "programs/klzhvp/contour_map.h"
#include "programs/klzhvp/job.h"

namespace vorentis::klzhvp {

void show_title(Frame& frame);

/// Settles the surface and the stations, after a warning if stored sections will be lost.
Job ask_job(Frame& frame, Basis basis);

Corridor ask_corridor(Frame& frame);

/// Asks until the name is that of a map.
ContourMap ask_map(Frame& frame);

}  // namespace vorentis::klzhvp
