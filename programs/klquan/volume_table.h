#pragma once

#include "lib/frame/frame.h"
#include "programs/klquan/job.h"

namespace vorentis::klquan {

/// Works out the volumes and shows them as a scrolling table, until the user ends it.
void VOLSCREEN(Frame& frame, const Job& job);

}  // namespace vorentis::klquan
