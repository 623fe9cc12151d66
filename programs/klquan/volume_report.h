#pragma once

#include "lib/print/report.h"
#include "programs/klquan/job.h"

namespace vorentis::klquan {

/// Works out the volumes, and prints them or writes them to a file. F1 ends the report where it stands.
void VOLREPORT(Frame& frame, const Job& job, Report& report);

}  // namespace vorentis::klquan
