/*
 * Keeps the template being edited together with its canvas and panel, and does what the dialogues
 * share: drawing, the status rows and the common commands. A dialogue offers a key to `serve` and
 * handles it itself when that returns false. A confirmed quit leaves through an exception instead
 * of a return value.
 */
#include "programs/kltemp/workbench.h"

#include <utility>

#include "lib/sections/modes_dialogue.h"

namespace vorentis::kltemp {

// Members are built in the order of their declaration, so `canvas` must stay declared before
// `panel`, which takes it.
Workbench::Workbench(Frame& frame, Library& library, TMPLREC entry, TEMPLATE design)
    : frame(frame),
      library(library),
      entry(std::move(entry)),
      design(std::move(design)),
      canvas(frame, template_editor_layout),
      panel(canvas) {}

void Workbench::draw(const std::optional<TMPLPOINT>& cursor) {
    draw_view(canvas, view, picture());
    if (cursor) canvas.toggle_cursor(cursor->x, cursor->y);
}

void Workbench::STATUSLINE(std::string_view mode, bool group_mode) {
    frame.say(20, 2, masked("TMP ##:  ", entry.number) + padded(entry.description, 22));
    frame.say(21, 2, "SURFACE: " + padded(library.surface_name(surface), 20));
    frame.say(22, 2, scene.detail == Detail::cut ? "DETAIL:  CUT " : "DETAIL:  FILL");
    frame.say(23, 2, "STATUS:  " + padded(mode, 11));
    frame.stress(23, 32, group_mode ? "G" : " ");
}

bool Workbench::serve(Key key) {
    switch (key) {
    case 'Z': ZOOMVIEW(); return true;
    case 'M':
        panel.clear_commands();
        SURFMODE(frame, canvas.display(), ModesFor::template_editor, library.project, library.modes,
                 library.global_number(surface));
        return true;
    case 'Q': QUITEDIT(); return true;
    default: return false;
    }
}

void Workbench::ZOOMVIEW() {
    panel.show_prompt("", "END ZOOMING");
    pan_and_zoom(canvas, view, picture());
}

// On a no this returns, and `serve` reports the key as dealt with.
void Workbench::QUITEDIT() {
    if (panel.ask("QUIT WITHOUT SAVING? (Y/N) ", false)) throw Quit{};
}

DrawPicture Workbench::picture() const {
    // The function holds `this` and reads the design and scene when it is called, so it shows
    // later changes but must not outlive the workbench.
    return [this](Canvas& target, const WorldWindow& window) { REDRAW(target, window, library, design, scene); };
}

TMPLPOINT middle_of(const Segment& segment) {
    return {(segment.from.x + segment.to.x) / 2, (segment.from.y + segment.to.y) / 2};
}

}  // namespace vorentis::kltemp
