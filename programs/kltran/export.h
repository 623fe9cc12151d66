#pragma once

#include "programs/kltran/screens.h"

namespace vorentis::kltran {

/// Writes the chosen surface to the ASCII file: the whole of it or, after a message, nothing.
void ASCIIOUT(Frame& frame, const Job& job);

}  // namespace vorentis::kltran
