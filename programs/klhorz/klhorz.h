#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The alignment editor: the survey alignment for `FUNCODE` 2, otherwise the design alignment.
extern const Program KLHORZ;

}  // namespace vorentis
