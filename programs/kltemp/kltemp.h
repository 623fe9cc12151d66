#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The editor of the template library.
extern const Program KLTEMP;

}  // namespace vorentis
