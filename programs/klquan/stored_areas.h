#pragma once

#include "lib/frame/frame.h"
#include "programs/klquan/job.h"
#include "programs/klquan/volumes.h"

namespace vorentis::klquan {

/// Reads the end areas of the construction range, and the alignment, and works out the volumes. A section that has
/// a chosen surface but no end areas for it is an error: it was never processed, and must not pass for empty.
Volumes measure(const DataFiles& files, const COMVAR& state, const Job& job);

}  // namespace vorentis::klquan
