#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The design processor: builds the design cross-sections and their end areas or, while KLSEC exists, only
/// measures the listed sections again.
extern const Program KLCOOR;

}  // namespace vorentis
