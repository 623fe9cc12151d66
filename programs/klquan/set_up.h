#pragma once

// The questions before a run. At any of them that takes "E", that key leaves the program.

#include "lib/frame/frame.h"
#include "programs/klquan/job.h"

namespace vorentis::klquan {

/// Reads the project, and lets the user mark surfaces and materials wherever there is a choice.
Job choose_what_to_measure(Frame& frame);

/// Asks for the construction range, on the printer for the output range, and for the options that apply.
void RANGEOPT(Frame& frame, Job& job, Output output);

}  // namespace vorentis::klquan
