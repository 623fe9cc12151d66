#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Translates cross-sections between the project and ASCII files.
extern const Program KLTRAN;

}  // namespace vorentis
