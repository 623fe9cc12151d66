#pragma once

// The ways into and out of the editor: their questions and warnings, and the programs that carry on.

#include "lib/frame/frame.h"
#include "programs/klhorz/storage.h"

namespace vorentis::klhorz {

/// Explains what a design alignment of its own entails, and asks whether the user wants one.
bool wants_design_alignment(Frame& frame);

/// RESTORE. Returns only when the user declines.
void offer_restore(Frame& frame);

/// END: saves, and leaves the program. Returns only when curves overlap.
void end_edit(Frame& frame, const AlignmentEdit& edit);

}  // namespace vorentis::klhorz
