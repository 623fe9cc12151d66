/*
 * Asks the user what to generate: the surface and its stations, the corridor's sides and the
 * contour map. `ask_job` settles the first two together, because a new or changed alignment limits
 * the choice of surface and calls for a new station list. `ask_corridor` and `ask_map` write to
 * rows of their own without clearing the screen. Where the user leaves a question, `SAVESTATE` is
 * called, and the code after it relies on that call not returning.
 */
#include "programs/klzhvp/dialogue.h"

#include <initializer_list>
#include <utility>

#include "lib/frame/prompts.h"
#include "lib/project/project_file.h"
#include "lib/sections/surface_chooser.h"
#include "lib/stations/station_editor.h"

namespace vorentis::klzhvp {
namespace {

constexpr IntervalPrompt interval_prompt{14, 28, "STATION INTERVAL:", 47};

struct Question {
    int column;
    std::string_view text;
    bool by_default;
};

/// Explains something in a box, and asks on the box's last row.
bool ask_in_box(Frame& frame, TextBox box, std::initializer_list<std::string> lines, const Question& question) {
    const WINBUF covered = MAKEWIND(frame.screen, box, frame.state.HICOLOR, frame.state.BGCOLOR);
    // The caller must make the box tall enough: with its top at 8, seven lines fill rows 10 to 16,
    // and a bottom at 19 puts the question on row 18.
    int row = box.top + 2;
    for (const std::string& line : lines) frame.say(row++, box.left + 3, line);
    const bool yes = ask_yes_no(frame, box.bottom - 1, question.column, question.text, question.by_default);
    KILLWIND(frame.screen, covered);
    return yes;
}

bool confirm_new_alignment(Frame& frame, const Basis& basis) {
    return ask_in_box(
        frame, {8, 14, 19, 67},
        {"THE " + basis.word() + " ALIGNMENT IS NEW OR HAS BEEN CHANGED",
         "SINCE THIS ROUTINE WAS LAST EXECUTED.  THEREFORE", "YOU WILL BE ASKED FOR A STATION INTERVAL, AND ANY",
         "CROSS-SECTIONS CURRENTLY ON THE " + basis.word() + " ALIGNMENT",
         "WILL BE DELETED BEFORE THE NEW CROSS-SECTIONS ARE", "GENERATED FROM THE CONTOUR MAP.  YOU MUST BRING",
         "IN THE FIRST ORIGINAL SURFACE BEFORE ANY OTHER."},
        {24, "DO YOU WISH TO CONTINUE? (Y/N) ", true});
}

// Defaults to no, unlike the question about a new alignment, so deleting the sections of an
// unchanged alignment takes an explicit yes.
bool confirm_restation(Frame& frame, const Basis& basis) {
    return ask_in_box(frame, {9, 16, 18, 65},
                      {"THIS COMMAND ALLOWS YOU TO RESET THE STATION", "INTERVAL.  ANY CROSS-SECTIONS CURRENTLY ON",
                       "THE " + basis.word() + " ALIGNMENT WILL BE DELETED BEFORE",
                       "THE NEW CROSS-SECTIONS ARE GENERATED FROM THE", "CONTOUR MAP."},
                      {23, "DO YOU WISH TO RE-STATION? (Y/N) ", false});
}

// Repeats until the choice is allowed. With `ground_only`, which `ask_job` sets for a changed
// alignment, only the first original surface is accepted, since the other surfaces depend on it
// being brought in first.
int choose_surface(Frame& frame, const Project& project, bool ground_only) {
    show_title(frame);
    for (;;) {
        const auto surface = SURFPICK(frame, project, {21, "INDICATE DATA TO GENERATE...PRESS ENTER"});
        // The dereference below needs a surface, so this call must not come back.
        if (!surface) frame.SAVESTATE();
        if (!ground_only || *surface == ground_surface) return *surface;
        notice(frame, 24, 20, "YOU MUST CHOOSE THE FIRST ORIGINAL SURFACE");
        show_title(frame);
    }
}

/// Draws the frame of the station list, and leaves the cursor behind "GENERATE ... AT ".
void show_list_frame(Frame& frame, const Basis& basis, const Project& project, int surface) {
    show_station_frame(frame, basis.separate_design ? "DESIGN ALIGNMENT STATIONS" : "STATION LISTING");
    frame.say(2, 5, "GENERATE " + project.full_name(surface) + " AT ");
}

// An unchanged alignment starts from its stored stations, and the user may process them or ask to
// re-station. Re-stationing falls through to the path that a changed alignment takes from the
// start, where the list is generated from an interval.
StationList choose_stations(Frame& frame, Basis& basis, const Project& stored, int surface) {
    show_list_frame(frame, basis, stored, surface);
    print_marked_stations(frame);
    if (!basis.changed) {
        const bool ground = surface == ground_surface;
        // For the ground surface the stored stations begin marked as kept, for other surfaces as
        // chosen.
        StationList kept(stored, basis.route, ground ? Mark::keep : Mark::chosen);
        const StationCommands commands{ground, true, [&] { return confirm_restation(frame, basis); }};
        if (STAEDIT(frame, kept, commands) == StationChoice::process) return kept;

        // `basis` is a reference to the copy held by `ask_job`, so the returned job also reports
        // the alignment as changed after a re-stationing.
        basis.changed = true;
        // The frame is drawn again to put the cursor back behind "AT ", where the next words are
        // printed.
        show_list_frame(frame, basis, stored, surface);
        frame.screen.print("MARKED STATIONS");
    }
    StationList list = STAGEN(frame, interval_prompt, stored, basis.route);
    // The edited list is returned whatever choice ends the editing.
    STAEDIT(frame, list);
    return list;
}

double ask_offset(Frame& frame, int column, int width, double low) {
    const Entry entry =
        required_entry(frame.machine, Field::number(12, column, width, 0, low, 9999).also_ended_by({'E'}));
    if (entry.key == 'E') frame.SAVESTATE();
    return entry.number();
}

}  // namespace

void show_title(Frame& frame) {
    frame.TITLEBLK();
    frame.TITLEBOX("CROSS-SECTIONS FROM CONTOURS");
}

Job ask_job(Frame& frame, Basis basis) {
    if (basis.changed) {
        frame.TITLEBLK();
        if (!confirm_new_alignment(frame, basis)) frame.SAVESTATE();
    }
    const Project stored = read_project(frame.files);
    // `basis.changed` is still the caller's value here; `choose_stations` may set it only
    // afterwards.
    const int surface = choose_surface(frame, stored, basis.changed);
    StationList list = choose_stations(frame, basis, stored, surface);
    return {std::move(basis), surface, std::move(list)};
}

Corridor ask_corridor(Frame& frame) {
    frame.say(11, 10, "OFFSET OF LEFT");
    frame.say(12, 10, "SIDE OF CORRIDOR:");
    frame.say(11, 47, "OFFSET OF RIGHT");
    frame.say(12, 47, "SIDE OF CORRIDOR:");
    frame.say(14, 24, "(NEGATIVE FOR LEFT OF CENTERLINE)");
    const double left = ask_offset(frame, 29, 5, -9999);
    // The right side must lie beyond the left by at least the tolerance, which gives the corridor
    // a width: with a left side of -50 and a tolerance of 0.01, the lowest entry is -49.99.
    const double right = ask_offset(frame, 66, 4, left + frame.state.TOL());
    // Wipes the hint, which is 33 characters long, once both offsets are known.
    frame.say(14, 24, blanks(33));
    return {left, right};
}

ContourMap ask_map(Frame& frame) {
    frame.say(15, 10, "CONTOUR MAP NAME:");
    for (;;) {
        // Drawn on each pass, because the key hint and the notice about a missing map share row
        // 24; the hint is wiped below before the notice can appear.
        frame.say_marked(24, 35, "^* TO END");
        const Entry entry = required_entry(frame.machine, Field::text(15, 28, 50).also_ended_by({'*'}));
        if (entry.key == '*') frame.SAVESTATE();
        frame.say(24, 35, blanks(8));
        if (auto map = find_map(frame.machine, entry.text)) return std::move(*map);
        notice(frame, 24, 13, "CANNOT FIND CONTOUR MAP...ENTER A DIFFERENT NAME OR PATH");
    }
}

}  // namespace vorentis::klzhvp
