#pragma once

// The grid dots, ticks and labels of a picture, all in the frame colour.

#include <string>
#include <string_view>

#include "lib/graphics/canvas.h"
#include "lib/graphics/grid.h"

namespace vorentis {

/// The room that is allowed for each digit of a label. The long numbers of plans and mass diagrams need the wide.
enum class LabelRoom { narrow, wide };

/// A grid line's value as it is labelled: "120", "-5".
std::string axis_text(double value);

/// A dot at every crossing.
void draw_grid_dots(Canvas& canvas, const GridLines& xs, const GridLines& ys);

/// A tick up from the point, with the label centred above it; the label may be empty.
void draw_bottom_tick(Canvas& canvas, double x, double y, std::string_view label, LabelRoom room);

/// At each height, a tick and its value pointing inward from both `left` and `right`.
void draw_side_labels(Canvas& canvas, double left, double right, const GridLines& ys, LabelRoom room);

/// The bottom axis of a cross-section: every offset labelled, and at 0 the centre line with its "CL".
void draw_offset_axis(Canvas& canvas, const WorldWindow& window, const GridLines& offsets);

}  // namespace vorentis
