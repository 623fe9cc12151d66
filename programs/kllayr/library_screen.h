#pragma once

#include "lib/frame/frame.h"
#include "programs/kllayr/libraries.h"

namespace vorentis::kllayr {

/// Shows the libraries one at a time and lets the user edit them, until END. No file is changed.
void edit_libraries(Frame& frame, Libraries& libraries);

}  // namespace vorentis::kllayr
