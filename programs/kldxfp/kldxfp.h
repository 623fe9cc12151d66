#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Writes the plan and profile as one DXF file.
extern const Program KLDXFP;

}  // namespace vorentis
