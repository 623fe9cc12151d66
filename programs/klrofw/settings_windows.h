#pragma once

// The windows that ask what holds for both right-of-way lines, and the box that shows it.

#include "lib/design/right_of_way_files.h"
#include "lib/frame/frame.h"

namespace vorentis::klrofw {

/// Draws the box at the top right of the list; without a header, only its labels.
void show_status_box(Frame& frame, const ROWHDR* header);

RightOfWayBasis ask_basis(Frame& frame);
RightOfWayControl ask_control_type(Frame& frame, RightOfWayControl present);
double ask_buffer(Frame& frame, double present);

}  // namespace vorentis::klrofw
