#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The `FUNCODE`s with which KLROFW works without its editor. With the second it writes the right of way's offsets
/// and hands the design run on to KLCOOR.
constexpr int recompute_right_of_way = 2;
constexpr int process_design_elements = 3;

/// Chains KLCOOR for the design run that PROCESS DESIGN ELEMENTS asked for.
[[noreturn]] void hand_over_design_run(Frame& frame);
/// Whether KLCOOR was handed a design run, which it makes even after renewing end areas that an edit left. A host
/// that starts KLCOOR itself has its own `FUNCODE` in the state file, and asks for no design run by it.
bool design_run_handed_over(const Frame& frame);
/// Chains KLCOOR to renew the end areas that a change has left out of date. A host that starts a program which does
/// not read `FUNCODE` may leave in it the 3 of the design run it asked for last; that is no request to design, and it
/// does not go on.
[[noreturn]] void hand_over_end_area_run(Frame& frame);

enum class MovedAlignment { design, survey, both };

/// A right of way that is based on an alignment which has moved needs new coordinates, so this chains KLROFW.
/// Otherwise it returns.
void follow_with_right_of_way(Frame& frame, MovedAlignment moved);

}  // namespace vorentis
