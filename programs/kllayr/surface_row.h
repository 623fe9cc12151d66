#pragma once

// One surface's row of a library screen. Surfaces go by their index in the library, from 0.

#include "lib/frame/frame.h"
#include "lib/project/project.h"

namespace vorentis::kllayr {

constexpr int screen_row_of(int index) { return 2 * index + 5; }

void blank_row(Frame& frame, int index);
void draw_number(Frame& frame, int index);
void draw_row(Frame& frame, SurfaceClass kind, int index, const SURFROW& surface);

Field name_field(int index);

/// Lets the user change an original surface's compaction, removal method and, below the ground, boundary type.
void edit_material(Frame& frame, int index, SURFROW& surface);
/// The same for a new surface, where nothing is offered and every answer is needed.
void enter_material(Frame& frame, int index, SURFROW& surface);

}  // namespace vorentis::kllayr
