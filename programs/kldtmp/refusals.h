#pragma once

// The boxes in which KLDTMP says why it has changed nothing, and waits for a key.

#include "lib/frame/frame.h"

namespace vorentis::kldtmp {

/// The design alignment crosses none of the surveyed ground, so that it would have no sections at all.
void explain_that_the_line_misses_the_ground(Frame& frame);

}  // namespace vorentis::kldtmp
