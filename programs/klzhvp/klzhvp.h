#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// CROSS-SECTIONS FROM CONTOURS: fills one surface with sections that the engine cuts from a contour map.
extern const Program KLZHVP;

}  // namespace vorentis
