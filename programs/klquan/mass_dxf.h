#pragma once

#include "lib/frame/frame.h"
#include "programs/klquan/job.h"

namespace vorentis::klquan {

/// Works out the volumes and writes the mass diagram to KLMAS: on a sheet of its own or, in a host run, as
/// entities alone, at the scales and the place that the host's scales file gives.
void MASSDXF(Frame& frame, const Job& job);

}  // namespace vorentis::klquan
