#pragma once

#include "programs/kltemp/library.h"

namespace vorentis::kltemp {

/// The list of templates and its commands, until END EDIT.
void TEMPLIB(Frame& frame, Library& library);

}  // namespace vorentis::kltemp
