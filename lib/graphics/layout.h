#pragma once

// Where the frame, the logo and the picture stand on each kind of graphics screen.

#include <vector>

#include "platform/graphics.h"

namespace vorentis {

/// A rectangle of pixels on the 350-line and on the 200-line screen.
struct ScreenArea {
    PixelBox ega;
    PixelBox cga;
};

struct Layout {
    ScreenArea picture;  ///< the viewport of the drawing
    ScreenArea border;   ///< the outer edge of the frame
    std::vector<ScreenArea> bars;
    ScreenArea logo_plate;
    ScreenArea logo_start;  ///< only its top-left corner counts
};

/// The tallest picture, over one line of text (row 24): plans, profiles, the mass diagram, the section viewer.
extern const Layout picture_layout;
/// A picture over a panel on rows 21 to 23 and a command bar.
extern const Layout section_editor_layout;
/// A picture over a panel on rows 20 to 23 and a command bar.
extern const Layout template_editor_layout;

}  // namespace vorentis
