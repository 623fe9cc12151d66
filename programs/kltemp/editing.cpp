/*
 * Runs one visit to the template graphics screen. `work_on` sets up a workbench, lets
 * `work_until_end` take the user through guided entry and editing, and then writes the results.
 * Editing and the checks of `ENDEDIT` alternate until the checks give no place to go back to.
 * Quitting arrives as a `Quit` exception, which ends the visit from however deep in the editors it
 * is thrown.
 */
#include "programs/kltemp/editing.h"

#include "lib/graphics/panel.h"
#include "platform/code_page.h"
#include "programs/kltemp/guided_entry.h"
#include "programs/kltemp/point_editor.h"

namespace vorentis::kltemp {
namespace {

/// Reminds the user of what the toes of the foreslopes are needed for.
void TOEWARN(Workbench& bench) {
    struct Line {
        int row, column;
        const char* text;
    };
    static constexpr Line lines[] = {
        {7, 16, "YOU HAVE NOT INDICATED THE TOE-OF-FORESLOPE POINTS"},
        {8, 16, "ON THE CUT DETAIL OF THE TEMPLATE. IF YOU ARE USING"},
        {10, 31, "∙ DITCH PROFILING"},
        {11, 31, "∙ RIGHT-OF-WAY TYPE 2"},
        {12, 31, "∙ FILL DITCHES"},
        {14, 16, "YOU MUST LABEL THE TOE-OF-FORESLOPE POINTS (INSIDE"},
        {15, 16, "EDGES OF DITCH) AS TRANSITION CONTROL TYPE 3.  IF"},
        {16, 16, "YOU ARE NOT USING THESE FEATURES, OR THE TEMPLATE"},
        {17, 16, "HAS NO FORESLOPES, YOU MAY IGNORE THIS MESSAGE."},
        {19, 27, "PRESS ANY KEY TO CONTINUE..."},
    };
    bench.panel.clear_commands();
    const Panel panel(bench.frame, {5, 13, 20, 68});
    for (const Line& line : lines) bench.frame.say(line.row, line.column, glyphs(line.text));
    bench.frame.keyboard.wait();
}

/// Checks the template, which only warns. Returns the point that the user wants to go back to, if any.
std::optional<Place> ENDEDIT(Workbench& bench) {
    const DesignRoles& roles = bench.library.roles;
    if (const auto open = first_open_end(bench.design, roles, bench.frame.state.TOL())) {
        // The workbench moves to the open end before the question is put, so that the user sees
        // which end is meant. The last point is the one to show: in a line of 6 points, index 5.
        bench.surface = open->surface;
        bench.scene.detail = open->detail;
        const TemplateLine& line = bench.line(open->side);
        const Place place = place_of(open->side, static_cast<int>(line.size()) - 1);
        bench.view.window = window_around(line.back());
        bench.STATUSLINE("POINT EDIT");
        show_point(bench, place);
        // No sends the user back to this point. Yes accepts the template as it is, and no further
        // end is looked at.
        if (!bench.panel.ask("         SURFACE DOES NOT CLOSE PROPERLY.  END ANYWAY? (Y/N) ", false)) return place;
    }
    if (!has_both_toes(bench.design, roles)) TOEWARN(bench);
    return std::nullopt;
}

/// False when the user quits.
bool work_until_end(Workbench& bench) {
    try {
        // A new template comes in without surfaces. They have to be entered first, because the
        // window on the next line is fitted to the design.
        if (bench.design.surfaces.empty()) NEWTEMP(bench);
        bench.view.reset(window_for(bench.design, bench.library.roles));
        // Editing starts at place 0, and after that at the place that the check returns.
        for (std::optional<Place> place = 0; place; place = ENDEDIT(bench)) POINTEDIT(bench, *place, {"END"});
        return true;
    } catch (const Quit&) {
        // Another exception passes through here and through `work_on`, and then nothing is
        // written.
        return false;
    }
}

bool work_on(Frame& frame, Library& library, const TMPLREC& entry, const TEMPLATE& design) {
    Workbench bench(frame, library, entry, design);
    const bool ended = work_until_end(bench);
    // One update carries the template and the modes, so a single commit covers both. After a quit
    // the edited design is dropped with the workbench.
    ProjectUpdate update(frame.files);
    if (ended) save_template(update, library.list, entry, bench.design);
    write_modes(update, library.modes);
    update.commit();
    return ended;
}

}  // namespace

bool enter_template(Frame& frame, Library& library, const TMPLREC& entry) { return work_on(frame, library, entry, {}); }

void edit_template(Frame& frame, Library& library, const TMPLREC& entry) {
    work_on(frame, library, entry, READTEMP(frame.files, entry.number, library.shape()));
}

}  // namespace vorentis::kltemp
