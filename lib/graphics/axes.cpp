/*
 * Draws the grid dots, ticks and labels as a point followed by a draw string that goes on from it.
 * Labels are placed by counting characters, since each takes a fixed width in the vector
 * lettering. The grid lines come in ready made; here they only become strokes.
 */
#include "lib/graphics/axes.h"

namespace vorentis {
namespace {

/// The strokes lead from the point to where the label starts.
void draw_from(Canvas& canvas, double x, double y, const std::string& strokes, std::string_view label) {
    canvas.PLOTPT(x, y, canvas.frame_colour());
    canvas.DRAWSTR("S4C" + std::to_string(canvas.frame_colour()) + strokes);
    canvas.draw_number(label);
}

void draw_centre_line(Canvas& canvas, const WorldWindow& window) {
    // The line runs from top to bottom so that the pen ends at the foot, where the next draw
    // string starts.
    canvas.PLOTLINE(0, window.y2, 0, window.y1, canvas.frame_colour());
    // The foot of the line is wiped to make room for the letters.
    canvas.DRAWSTR("S4C0U20C" + std::to_string(canvas.frame_colour()) + "BD4BR4H2L4G2D6F2R4E2BL4BU3D10R6");
}

}  // namespace

// Negative zero equals 0 as well, so it is never labelled with a sign.
std::string axis_text(double value) { return value == 0 ? "0" : fixed_text(value, 0); }

void draw_grid_dots(Canvas& canvas, const GridLines& xs, const GridLines& ys) {
    for (const double x : xs) {
        for (const double y : ys) canvas.PLOTPT(x, y, canvas.frame_colour());
    }
}

void draw_bottom_tick(Canvas& canvas, double x, double y, std::string_view label, LabelRoom room) {
    std::string strokes = "U3BU9";
    if (!label.empty()) {
        // Moves left by about half the label: "120" gives 8 narrow or 11 wide. An empty label must
        // skip this, as the unsigned 0 - 1 would wrap round.
        const std::size_t half_width = (room == LabelRoom::wide ? 4 : 3) * label.size() - 1;
        strokes += "BL" + std::to_string(half_width);
    }
    draw_from(canvas, x, y, strokes, label);
}

void draw_side_labels(Canvas& canvas, double left, double right, const GridLines& ys, LabelRoom room) {
    for (const double y : ys) {
        const std::string label = axis_text(y);
        // The right-hand label must end at its tick, so its start moves left by its whole width:
        // "120" gives 25 narrow.
        const std::size_t inset = (room == LabelRoom::wide ? 7 : 6) * label.size() + 7;
        draw_from(canvas, left, y, "R4BU4BR2", label);
        draw_from(canvas, right, y, "L4BU4BL" + std::to_string(inset), label);
    }
}

void draw_offset_axis(Canvas& canvas, const WorldWindow& window, const GridLines& offsets) {
    for (const double offset : offsets) {
        if (offset == 0) {
            draw_centre_line(canvas, window);
        } else {
            draw_bottom_tick(canvas, offset, window.y1, axis_text(offset), LabelRoom::narrow);
        }
    }
}

}  // namespace vorentis
