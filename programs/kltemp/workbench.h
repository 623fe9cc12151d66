#pragma once

#include <optional>
#include <string_view>

#include "lib/graphics/view.h"
#include "programs/kltemp/picture.h"
#include "programs/kltemp/text_panel.h"

namespace vorentis::kltemp {

/// Thrown from any depth when the user quits without saving.
struct Quit {};

/// The template under work and its graphics screen: what all the dialogues on that screen share.
class Workbench {
public:
    Workbench(Frame& frame, Library& library, TMPLREC entry, TEMPLATE design);

    Frame& frame;
    Library& library;
    const TMPLREC entry;
    TEMPLATE design;

    Canvas canvas;
    TextPanel panel;
    View view;
    Scene scene;
    /// The design surface under work, from 0.
    int surface = 0;

    LineId line_id(Side side) const { return {surface, scene.detail, side}; }
    TemplateLine& line(Side side) { return line_of(design, line_id(side)); }
    SlopeTable& side_slopes(Side side) { return design.side_slopes[scene.detail][side]; }
    TMPLPOINT hinge(Side side) const { return hinge_point(design, scene.detail, side, library.roles); }
    /// True when the side's slopes start from the surface under work.
    bool carries_slopes(Side side) const { return surface == slope_surface(design, scene.detail, side, library.roles); }

    /// Draws the picture afresh, with or without the cursor.
    void draw(const std::optional<TMPLPOINT>& cursor = std::nullopt);
    /// Names the template, the surface, the detail and the kind of work.
    void STATUSLINE(std::string_view mode, bool group_mode = false);

    /// Carries out ZOOM, MODES or QUIT, which most prompts offer beside their own work. False for other keys.
    bool serve(Key key);

private:
    /// Pans and zooms until "E".
    void ZOOMVIEW();
    /// Asks, and throws `Quit` on a yes.
    void QUITEDIT();
    DrawPicture picture() const;
};

TMPLPOINT middle_of(const Segment& segment);

}  // namespace vorentis::kltemp
