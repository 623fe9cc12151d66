#pragma once

#include <functional>
#include <vector>

#include "lib/graphics/canvas.h"

namespace vorentis {

/// How far from the origin an edge of the window may be panned or zoomed.
constexpr double plan_view_limit = 1e8;
constexpr double profile_view_limit = 1e6;
constexpr double section_view_limit = 32000;

/// The part of the world that a picture shows.
struct View {
    double limit = section_view_limit;
    WorldWindow home;  ///< the full view, to which "*" goes back
    WorldWindow window;

    /// Sets the full view, and shows it.
    void reset(const WorldWindow& full_view) { home = window = full_view; }
};

/// The keys that pan and zoom.
extern const std::vector<Key> view_keys;

/// Applies a view key to the window; true when the picture must be drawn again. A window that would pass the limit,
/// or be smaller than 6 by 3, is refused.
bool GVIEW(View& view, Key key);

/// Draws one picture of the window, which is set already, on a cleared viewport.
using DrawPicture = std::function<void(Canvas& canvas, const WorldWindow& window)>;

/// Clears the viewport, sets the window and draws.
void draw_view(Canvas& canvas, const View& view, const DrawPicture& draw);

/// Draws the picture, and again after each pan or zoom, until "E".
void pan_and_zoom(Canvas& canvas, View& view, const DrawPicture& draw);

/// The whole of an editor's GRAPHICS command: the framed picture over "END GRAPHIC", the view keys until "E", and
/// then the text screen as it was.
void show_graphic(Frame& frame, View& view, const DrawPicture& draw);

}  // namespace vorentis
