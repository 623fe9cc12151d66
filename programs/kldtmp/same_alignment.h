#pragma once

#include "lib/frame/frame.h"

namespace vorentis::kldtmp {

/// The design alignment has come back to the survey alignment: the survey's sections become the project's only
/// set again, and all that belonged to the abandoned design is erased.
void SAMEALIGN(Frame& frame);

}  // namespace vorentis::kldtmp
