#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The cross-section viewer: of the survey set when `FUNCODE` is 2, else of the design set.
extern const Program KLSPLT;

}  // namespace vorentis
