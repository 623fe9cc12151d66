/*
 * Pans and zooms a window on the world and redraws the picture after each change. A key is first
 * tried on a copy of the window, and only an accepted copy replaces the one in the view. A refused
 * key therefore costs no redraw and leaves the view untouched. Drawing itself is left to the
 * caller's function, which runs once at the start and once after each accepted key.
 */
#include "lib/graphics/view.h"

#include <optional>

namespace vorentis {
namespace {

constexpr double least_width = 6;
constexpr double least_height = 3;

// The share of the range by which an edge moves. A zoom out undoes a zoom in.
constexpr double pan_share = 0.1;
// The shares differ because each is taken of the range before the move: a range of 24 loses 3 at
// each edge and becomes 18, and a sixth of 18 is again 3, which gives 24.
constexpr double zoom_in_share = 1.0 / 8;
constexpr double zoom_out_share = -1.0 / 6;

/// Only the edge that leads counts, so that a view which starts beyond the limit can be brought back.
bool pan(double& low, double& high, int direction, double limit) {
    const double shift = (high - low) * pan_share * direction;
    // Moving down tests the low edge and moving up the high one; a refusal leaves both as they
    // were.
    if (direction < 0 ? low + shift < -limit : high + shift > limit) return false;
    low += shift;
    high += shift;
    return true;
}

// The edges are changed even when the answer is false, so this may only work on a window that can
// be thrown away.
bool zoom(double& low, double& high, double share, double least_range, double limit) {
    const double inset = (high - low) * share;
    low += inset;
    high -= inset;
    return high - low >= least_range && low >= -limit && high <= limit;
}

std::optional<WorldWindow> window_after(const View& view, Key key) {
    WorldWindow window = view.window;
    const auto zoom_x = [&](double share) { return zoom(window.x1, window.x2, share, least_width, view.limit); };
    const auto zoom_y = [&](double share) { return zoom(window.y1, window.y2, share, least_height, view.limit); };
    bool accepted = false;
    switch (key) {
    // The full view is taken as it is, without a test of limit or size.
    case '*': return view.home;
    case keys::left: accepted = pan(window.x1, window.x2, -1, view.limit); break;
    case keys::right: accepted = pan(window.x1, window.x2, +1, view.limit); break;
    case keys::down: accepted = pan(window.y1, window.y2, -1, view.limit); break;
    case keys::up: accepted = pan(window.y1, window.y2, +1, view.limit); break;
    // When the width is refused the height is not tried, but the half-changed copy is dropped, so
    // the two always zoom together.
    case keys::page_up: accepted = zoom_x(zoom_in_share) && zoom_y(zoom_in_share); break;
    case keys::page_down: accepted = zoom_x(zoom_out_share) && zoom_y(zoom_out_share); break;
    case keys::ctrl_page_up: accepted = zoom_y(zoom_in_share); break;
    case keys::ctrl_page_down: accepted = zoom_y(zoom_out_share); break;
    default: break;
    }
    return accepted ? std::optional(window) : std::nullopt;
}

}  // namespace

const std::vector<Key> view_keys{'*',
                                 keys::left,
                                 keys::right,
                                 keys::up,
                                 keys::down,
                                 keys::page_up,
                                 keys::page_down,
                                 keys::ctrl_page_up,
                                 keys::ctrl_page_down};

// A key that is no view key gives false as well, so a caller may pass on whatever was pressed.
bool GVIEW(View& view, Key key) {
    const std::optional<WorldWindow> window = window_after(view, key);
    if (window) view.window = *window;
    return window.has_value();
}

void draw_view(Canvas& canvas, const View& view, const DrawPicture& draw) {
    canvas.SETVIEW();
    // The world window is fitted to the current viewport, so `SETVIEW` has to come first.
    canvas.SETWIN(view.window);
    draw(canvas, view.window);
}

void pan_and_zoom(Canvas& canvas, View& view, const DrawPicture& draw) {
    draw_view(canvas, view, draw);
    for (Key key = canvas.frame.keyboard.wait(); key != 'E'; key = canvas.frame.keyboard.wait()) {
        if (GVIEW(view, key)) draw_view(canvas, view, draw);
    }
}

void show_graphic(Frame& frame, View& view, const DrawPicture& draw) {
    // The end of this object's scope brings the text screen back. The command is written once,
    // outside the picture, because a redraw clears only the viewport.
    Canvas canvas(frame);
    canvas.show_command(24, 5, "END GRAPHIC");
    pan_and_zoom(canvas, view, draw);
}

}  // namespace vorentis
