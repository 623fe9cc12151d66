#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The quantities program: earthwork or pavement volumes from the stored end areas. `FUNCODE` chooses the output.
extern const Program KLQUAN;

}  // namespace vorentis
