#pragma once

// The boxes in which KLDTMP says why it changes nothing, and waits for a key.

#include <string_view>

#include "lib/frame/frame.h"

namespace vorentis::kldtmp {

/// No design alignment has been entered: the survey's is the only one.
void explain_that_nothing_is_to_do(Frame& frame);

/// The design alignment crosses none of the surveyed ground, so that it would have no sections at all.
void explain_that_the_line_misses_the_ground(Frame& frame);

/// The survey of a surface has more points than its terrain model can number.
void explain_that_the_model_is_too_large(Frame& frame, std::string_view surface);

}  // namespace vorentis::kldtmp
