#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Creates a project and edits its surface libraries; with `FUNCODE` 2, changes MNOP.
extern const Program KLLAYR;

}  // namespace vorentis
