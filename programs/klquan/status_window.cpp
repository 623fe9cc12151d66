/*
 * Opens a window over the screen, lists the surfaces and materials with the chosen ones marked,
 * adds the construction limits and a note on compaction, and puts the screen back after a key
 * press. The window's height is worked out from the longer list before anything is drawn, and the
 * rows inside are counted from its top.
 */
#include "programs/klquan/status_window.h"

#include "lib/frame/prompts.h"
#include "platform/code_page.h"

namespace vorentis::klquan {
namespace {

void list_surfaces(Frame& frame, const Job& job, SurfaceClass kind, int row, int column) {
    const std::string heading = kind == SurfaceClass::original ? "ORIGINAL MATERIALS" : class_word(kind) + " SURFACES";
    const bool short_rule = kind == SurfaceClass::original && job.selection.mode == Measuring::actual;
    frame.say(row++, column, heading);
    frame.say(row++, column, std::string(heading.size() - (short_rule ? 1 : 0), glyphs("─").front()));
    for (const int surface : candidate_surfaces(job.project, kind)) {
        // The mark or two blanks fill the columns left of the heading, so that the name, printed
        // right after them, starts below the heading's first letter.
        frame.stress(row++, column - 2, job.selection.includes(surface) ? glyphs("♦ ") : "  ");
        frame.screen.print(job.project.surface(surface).name);
    }
}

void show_terms(Frame& frame, const Job& job, int row) {
    frame.say(row, 46, "BEGIN CONSTRUCTION:");
    // Stations are shown as the user knows them, with equations applied, not as running stations.
    frame.stress(row, 65, masked(frame.state.STAFMT, job.construction.start.equated));
    frame.say(row + 1, 46, "END CONSTRUCTION:  ");
    frame.stress(row + 1, 65, masked(frame.state.STAFMT, job.construction.end.equated));
    frame.say(row + 3, 46, "NOTE:");
    if (job.selection.compaction) {
        frame.say(row + 4, 49, "FILL VOLUME, SUM FILL VOL-");
        frame.say(row + 5, 49, "UME AND MASS ORDINATE IN-");
        frame.say(row + 6, 49, "CLUDE COMPACTION FACTORS");
    } else {
        frame.say(row + 4, 49, "COMPACTION FACTORS ARE NOT");
        frame.say(row + 5, 49, "INCLUDED IN THIS OUTPUT");
    }
}

}  // namespace

void STATUSWIN(Frame& frame, const Job& job) {
    const Selection& selection = job.selection;
    const int surfaces = static_cast<int>(candidate_surfaces(job.project, selection.surface_class()).size());
    // Names start five rows below the top, and the extra 6 leaves a blank row between the last one
    // and the key prompt. The minimum of 11 makes room for the note. With 9 names the height is 15
    // and the top is row (23 - 15) / 2 + 1 = 5.
    const int height = std::max(11, std::max(surfaces, selection.is_pavement() ? 0 : job.project.NO) + 6);
    const int top = round_to_integer((23 - height) * 0.5 + 1);
    const WINBUF covered =
        MAKEWIND(frame.screen, {top, 4, top + height + 1, 77}, frame.state.HICOLOR, frame.state.BGCOLOR);

    frame.say(top + 1, 8, "SURFACES INCLUDED IN THIS OUTPUT:");
    list_surfaces(frame, job, selection.surface_class(), top + 3, selection.is_pavement() ? 17 : 8);
    if (!selection.is_pavement()) list_surfaces(frame, job, SurfaceClass::original, top + 3, 26);
    show_terms(frame, job, top + 3);
    press_any_key(frame, top + height, 26);
    KILLWIND(frame.screen, covered);
}

}  // namespace vorentis::klquan
