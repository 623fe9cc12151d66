/*
 * Builds a new template by asking for its lines in a fixed order. `enter_side` goes down the
 * surfaces in cut and then enters the fill; for each line `POINTENTRY` repeats `enter_next` until
 * the line is complete. The right side has to come first, because a line on the left begins at the
 * centre point of the one on the right. A surface likewise needs the one above it, which limits
 * its depth at the centre line.
 */
#include "programs/kltemp/guided_entry.h"

#include "lib/frame/prompts.h"
#include "programs/kltemp/point_editor.h"
#include "programs/kltemp/point_picker.h"
#include "programs/kltemp/slope_entry.h"

namespace vorentis::kltemp {
namespace {

/// The top surface and the fill end in slopes; every other line ends on the surface above it.
bool ends_in_slopes(const Workbench& bench) { return bench.surface == 0 || bench.scene.detail == Detail::fill; }

TMPLPOINT ask_centre_point(Workbench& bench) {
    double least_depth = lowest_value;
    if (bench.surface > 0) {
        const TemplateLine& above = line_of(bench.design, {bench.surface - 1, bench.scene.detail, Side::right});
        // Depths count downward and y upward, hence the sign. With the surface above at y = -0.5,
        // the least depth is 0.5 plus the tolerance, so the two cannot coincide.
        least_depth = -above.front().y + bench.frame.state.TOL();
    }
    const Field field = bench.panel.value_field(22, 60, least_depth).also_ended_by({'Q'});
    bench.draw();
    bench.panel.show_title("  ENTER DEPTH AT CENTERLINE");
    for (;;) {
        bench.panel.show_prompt("", "QUIT");
        const Entry depth = required_entry(bench.frame.machine, field);
        // A key that `serve` deals with leads back to the prompt. Subtracting from 0 stores a
        // depth of 0 as plain 0, where a minus sign would give negative zero.
        if (!bench.serve(depth.key)) return {0, 0 - depth.number(), control::centre_line};
    }
}

std::string entry_commands(Workbench& bench, Side side) {
    const bool started = bench.line(side).size() > 1;
    // On the right even the centre point can be undone, as it is then asked for again. On the left
    // it belongs to the right side too, so UNDO appears only once there is a point beyond it.
    std::string bar = side == Side::right || started ? "UNDO,ZOOM,MODES," : "ZOOM,MODES,";
    if (ends_in_slopes(bench)) return bar + "SLOPES,QUIT";
    return bar + (started ? "CLOSING SLOPE,END ENTRY,QUIT" : "CLOSING SLOPE,QUIT");
}

/// Closes the line under work, or says why it cannot.
Closing try_closing(Workbench& bench, Side side, std::optional<double> slope) {
    // Without a slope the line is judged by the point it ends on, hence the two wordings of the
    // message below.
    const Closing outcome =
        close_surface(bench.design, bench.line_id(side), slope, bench.library.roles, bench.frame.state.TOL());
    if (outcome == Closing::too_many_points) bench.panel.show_limit(max_template_points, "POINTS");
    if (outcome == Closing::misses) {
        notice(bench.frame, TextPanel::last_row, TextPanel::left_edge,
               slope ? "    INVALID CLOSING SLOPE    " : "    INVALID ENDING POINT     ");
    }
    return outcome;
}

/// From beyond the end of the surface above no slope can close, so Esc leads back to the points.
bool close_by_slope(Workbench& bench, Side side) {
    for (;;) {
        bench.panel.show_slope_form("        CLOSING SLOPE");
        const auto slope =
            SLOPEINPUT(bench, {.commands = "ZOOM,MODES,QUIT", .cursor = bench.line(side).back(), .may_escape = true});
        if (!slope) return false;
        const Closing outcome = try_closing(bench, side, slope);
        // Only a miss is worth another slope. When there are too many points, no slope helps, and
        // the user returns to the points, where UNDO is.
        if (outcome != Closing::misses) return outcome == Closing::done;
    }
}

/// Takes one point or command; true when that completes the line.
bool enter_next(Workbench& bench, Side side) {
    TemplateLine& line = bench.line(side);
    // An empty line first gets its centre point: typed on the right, copied from the right on the
    // left, so that the two halves meet.
    if (line.empty()) line.push_back(side == Side::right ? ask_centre_point(bench) : bench.line(Side::right).front());

    const PickedPoint picked = PICKPOINT(bench, {side, line.back(), entry_commands(bench, side)});
    switch (picked.command) {
    case 'S': return true;
    case 'C': return close_by_slope(bench, side);
    case 'E': return try_closing(bench, side, std::nullopt) == Closing::done;
    // If this removes the centre point, the next call asks for it again.
    case 'U': line.pop_back(); return false;
    default: break;
    }
    // A full line still takes commands, so the user can undo a point or finish the line.
    if (is_full(line)) {
        bench.panel.show_limit(max_template_points, "POINTS");
    } else {
        line.push_back(*picked.point);
        TCVIEW(bench, side, static_cast<int>(line.size()) - 1);
    }
    return false;
}

/// Enters one side of a surface from where it stands, and its slopes if it ends in those.
void POINTENTRY(Workbench& bench, LineId id) {
    bench.surface = id.surface;
    bench.scene = {id.detail, id.side};
    bench.STATUSLINE("POINT ENTRY");
    while (!enter_next(bench, id.side)) continue;
    bench.scene.growing_side.reset();
    if (ends_in_slopes(bench)) SLOPEENTRY(bench, id.side);
}

void enter_side(Workbench& bench, Side side) {
    const DesignRoles& roles = bench.library.roles;
    for (int surface = 0; surface < roles.NT; ++surface) {
        POINTENTRY(bench, {surface, Detail::cut, side});
        // On the left the editor starts at the first point outward, as index 0 is the shared
        // centre point. The command names what follows: with three surfaces, "NEXT SURFACE" twice
        // and then "FILL".
        POINTEDIT(bench, side == Side::right ? 0 : place_of(side, 1),
                  {surface + 1 < roles.NT ? "NEXT SURFACE" : "FILL"});
    }
    start_fill(bench.design, side, roles, bench.frame.state.TOL());
    POINTENTRY(bench, {earthwork_surface(roles), Detail::fill, side});
}

}  // namespace

void NEWTEMP(Workbench& bench) {
    const bool feet = bench.frame.state.in_feet();
    // The surfaces are all made beforehand, because the lines are reached by surface index.
    bench.design.surfaces.resize(bench.library.roles.NT);
    bench.view.home = window_for_entry(feet);
    bench.view.window = window_for_right_side(feet);
    enter_side(bench, Side::right);

    bench.draw();
    if (bench.panel.ask("MIRROR RIGHT SIDE TO LEFT? (Y/N) ", true)) return MIRRORSIDE(bench.design);
    // The right side was entered in a window of its own; the left starts from the home window.
    bench.view.window = bench.view.home;
    enter_side(bench, Side::left);
}

}  // namespace vorentis::kltemp
