#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Shows the error that another program handed over, and leaves through the common exit.
extern const Program KLEROR;

}  // namespace vorentis
