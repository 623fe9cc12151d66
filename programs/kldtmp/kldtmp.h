#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// PROCESS ALIGNMENT: puts the cross-sections on the design alignment as it was last edited.
extern const Program KLDTMP;

}  // namespace vorentis
