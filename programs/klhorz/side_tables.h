#pragma once

// The four tables that the side window shows for the current PI. Each draws the whole window.

#include "programs/klhorz/side_window.h"
#include "programs/klhorz/storage.h"

namespace vorentis::klhorz {

void show_curve_table(SideWindow& window, const AlignmentEdit& edit, int index);
void show_coordinate_table(SideWindow& window, const AlignmentEdit& edit, int index);
void show_superelevation_table(SideWindow& window, const AlignmentEdit& edit, int index);
void show_equation_table(SideWindow& window, const AlignmentEdit& edit, int index);

/// The row of the equation with this index, from 0.
constexpr int equation_row(int index) { return 7 + index; }

}  // namespace vorentis::klhorz
