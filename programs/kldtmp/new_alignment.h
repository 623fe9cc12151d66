#pragma once

#include "lib/frame/frame.h"
#include "lib/stations/station_list.h"

namespace vorentis::kldtmp {

/// How much of the last run's work still holds.
enum class Standing {
    model_valid,     ///< the alignment and the survey are as they were: only the marked stations are built
    survey_changed,  ///< the stations hold, with their design and actual surfaces; the ground is built afresh
    new_alignment,   ///< nothing does
};

/// Builds the marked stations' original surfaces from the terrain model, and saves the design set in one step.
/// When a section cannot be built, those before it are saved and then its error is raised - unless that would drop
/// sections which are stored, in which case nothing is changed. Returns whether it has left end areas for KLCOOR to
/// measure again.
bool build_design_set(Frame& frame, const Route& design, StationList list, Standing standing);

}  // namespace vorentis::kldtmp
