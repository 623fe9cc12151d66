#pragma once

#include "lib/frame/frame.h"

namespace vorentis::kllayr {

/// CHANGE MNOP: asks for a section set's new MNOP and converts its files.
void change_MNOP(Frame& frame);

}  // namespace vorentis::kllayr
