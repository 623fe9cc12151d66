#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The `FUNCODE`s with which KLROFW works without its editor. With the second it writes the right of way's offsets
/// and hands the same code on to KLCOOR, which then designs, even after renewing end areas that an edit left.
constexpr int recompute_right_of_way = 2;
constexpr int process_design_elements = 3;

enum class MovedAlignment { design, survey, both };

/// A right of way that is based on an alignment which has moved needs new coordinates, so this chains KLROFW.
/// Otherwise it returns.
void follow_with_right_of_way(Frame& frame, MovedAlignment moved);

}  // namespace vorentis
