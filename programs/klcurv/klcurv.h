#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The editor of the design profile: its VPIs, grades and vertical curves.
extern const Program KLCURV;

}  // namespace vorentis
