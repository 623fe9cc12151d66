#pragma once

#include <string>

#include "tests/support/workspace.h"

namespace vorentis::fuzz {

enum class Stage {
    one_alignment,   ///< designed on the survey alignment
    design_moved,    ///< a design alignment has been entered, but not processed
    two_alignments,  ///< the sections have been cut from the terrain model, and designed
};

/// Stores a short road that has one of everything: layers, a curve with spirals, an equation, phantom and control
/// sections, two templates, ditches, a right of way, an actual surface; and beside it the files that come from outside.
void put_small_road(Workspace& space, Stage stage);

/// The points from which its contour map is made.
std::string map_points();

/// Reads every file of the project, and raises the error of the first that is not sound.
void reopen(Workspace& space);

}  // namespace vorentis::fuzz
