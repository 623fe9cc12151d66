#pragma once

#include "lib/frame/frame.h"
#include "programs/klquan/job.h"

namespace vorentis::klquan {

/// Shows, over the table and until a key is pressed, what the volumes include.
void STATUSWIN(Frame& frame, const Job& job);

}  // namespace vorentis::klquan
