#pragma once

// What row 24 says while a long run or a printout is under way.

#include "lib/print/report.h"

namespace vorentis {

/// "F1 TO TERMINATE".
void offer_termination(Frame& frame);
/// "**** TERMINATED ****" in its place.
void show_terminated(Frame& frame);

/// A report on the printer. When that is not ready, the user is told so and the program leaves.
Report printed_report(Frame& frame);

}  // namespace vorentis
