#pragma once

#include "programs/kltemp/slope_editor.h"

namespace vorentis::kltemp {

/// A point of the surface under work, counted across the template: 0 is the centre point, and the left is negative.
using Place = int;

inline Place place_of(Side side, int index) { return outward(side) * index; }

/// Edits points, starting at one of them, until the user asks for the ending here or in the slope editor.
void POINTEDIT(Workbench& bench, Place start, const Ending& ending);

/// Shows a point as the current one: the picture with the cursor on it, and its read-outs.
void show_point(Workbench& bench, Place place);

}  // namespace vorentis::kltemp
