#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// A host program goes from the field data straight to volumes, so there a project starts with a design surface.
enum class FirstSurfaces { ground, ground_and_design };

/// Asks for MNOP and writes the first project, modes and plot settings files. If the user aborts, the program
/// leaves through the common exit.
void NEWPROJ(Frame& frame, FirstSurfaces surfaces = FirstSurfaces::ground);

/// Explains MNOP on rows 13 to 18 and returns its field, which shows the present value.
Field show_MNOP_question(Frame& frame, int MNOP);

}  // namespace vorentis
