#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Lists the design set (`FUNCODE` 1), the survey set (2) or the catch points (3); to a file when it is negative.
extern const Program KLPRNT;

}  // namespace vorentis
