#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The editor of the left and right ditch profiles.
extern const Program KLDTCH;

}  // namespace vorentis
