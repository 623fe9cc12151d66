#pragma once

#include "programs/kltran/screens.h"

namespace vorentis::kltran {

/// Reads the ASCII file into the surface's intermediate file and, once the user has reviewed that, loads it.
/// True when it was loaded; otherwise the project is as it was.
bool ASCIIIN(Frame& frame, const Job& job);

}  // namespace vorentis::kltran
