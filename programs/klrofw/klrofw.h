#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The right of way. `FUNCODE` 1 edits it, 2 works out its coordinates afresh, and 3 its offsets for KLCOOR.
extern const Program KLROFW;

}  // namespace vorentis
