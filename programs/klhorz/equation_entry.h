#pragma once

#include "programs/klhorz/side_window.h"
#include "programs/klhorz/storage.h"

namespace vorentis::klhorz {

/// Adds, inserts, changes and deletes station equations in their table, which shows the stations of a PI meanwhile.
void enter_equations(SideWindow& window, AlignmentEdit& edit, int pi_index);

}  // namespace vorentis::klhorz
