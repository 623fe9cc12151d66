#pragma once

// The forms in the side window for the curve at a PI and for its superelevation.

#include "programs/klhorz/side_window.h"
#include "programs/klhorz/storage.h"

namespace vorentis::klhorz {

/// Asks for any one quantity of the curve, and for its spirals, until they make a curve that can be built.
void enter_curve(SideWindow& window, AlignmentEdit& edit, int index);

void enter_superelevation(SideWindow& window, AlignmentEdit& edit, int index);

}  // namespace vorentis::klhorz
