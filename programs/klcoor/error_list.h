#pragma once

#include <string>
#include <vector>

#include "lib/frame/frame.h"

namespace vorentis::klcoor {

/// Shows the lines of the stations that failed, with help and a printout, until the user ends it. There must be one.
void ERRLIST(Frame& frame, const std::vector<std::string>& lines);

}  // namespace vorentis::klcoor
