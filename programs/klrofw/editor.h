#pragma once

#include "lib/frame/frame.h"

namespace vorentis::klrofw {

/// The right-of-way editor. END stores the lines together with their coordinates.
void edit_right_of_way(Frame& frame);

}  // namespace vorentis::klrofw
