#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The editor of the cross-sections: of the survey set when `FUNCODE` is 2, else of the design set.
extern const Program KLFDAT;

}  // namespace vorentis
