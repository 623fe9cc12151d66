/*
 * Handles the passages into and out of the editor: the question before a separate design
 * alignment, RESTORE, and END with its saving and warnings. Windows, bullets and prompts stand at
 * fixed screen rows, so a text that grows by a line needs the rows below it moved by hand. RESTORE
 * and END both write the files first and only then pass control on, so the next program finds them
 * complete.
 */
#include "programs/klhorz/hand_overs.h"

#include <algorithm>

#include "lib/design/right_of_way_hand_over.h"
#include "lib/frame/prompts.h"

namespace vorentis::klhorz {
namespace {

using Lines = std::initializer_list<std::string_view>;

// The first line stands two rows below the top of the box. For a box from row 6, five lines take
// rows 8 to 12, which leaves row 13 blank before bullets at row 14.
void show_window(Frame& frame, TextBox box, Lines lines) {
    MAKEWIND(frame.screen, box, frame.state.HICOLOR, frame.state.BGCOLOR);
    int row = box.top + 2;
    for (const std::string_view line : lines) frame.say_marked(row++, box.left + 3, line);
}

void show_bullets(Frame& frame, int row, int column, Lines items) {
    for (const std::string_view item : items) frame.say(row++, column, "\xF9 " + std::string(item));
}

void warn_of_design_change(Frame& frame) {
    show_window(frame, {6, 11, 21, 70},
                {"THE CHANGES YOU HAVE MADE IN THE DESIGN ALIGNMENT MAY",
                 "HAVE CHANGED THE STATIONING ON THE PROJECT. THEREFORE,",
                 "BEFORE PROCESSING DESIGN ELEMENTS, YOU MUST FIRST PRO-",
                 "CESS ALIGNMENT, THEN VERIFY THE STATIONING ON ANY OF", "THESE DESIGN ELEMENTS THAT YOU ARE USING:"});
    show_bullets(frame, 14, 31, {"RIGHT-OF-WAY", "TEMPLATE LOCATIONS", "DESIGN PROFILE", "DITCH PROFILES"});
    press_any_key(frame, 19, 27);
}

void warn_of_survey_change(Frame& frame) {
    show_window(frame, {8, 14, 17, 67},
                {"IF YOU WISH THE DESIGN ALIGNMENT CROSS-SECTIONS", "TO REFLECT THE CHANGES YOU HAVE MADE TO THE SUR-",
                 "VEY ALIGNMENT, YOU MUST PROCESS ALIGNMENT BEFORE", "PROCESSING DESIGN ELEMENTS."});
    press_any_key(frame, 15, 27);
}

void warn_of_idle_equations(Frame& frame) {
    constexpr int reading_seconds = 8;
    show_window(
        frame, {9, 13, 16, 68},
        {"THE STATION EQUATIONS ENTERED HERE ARE {NOT} KEPT.", "WHILE THE DESIGN ALIGNMENT IS THE SAME AS THE SUR-",
         "VEY ALIGNMENT, IT HAS THE SURVEY'S EQUATIONS.", "ENTER THEM IN THE SURVEY ALIGNMENT ROUTINE."});
    // Stays for a set time and asks for no key, unlike the two warnings above.
    PAUSE(frame.machine, reading_seconds);
}

}  // namespace

bool wants_design_alignment(Frame& frame) {
    frame.TITLEBLK();
    show_window(
        frame, {9, 10, 21, 71},
        {"RIGHT NOW, THE SURVEY AND DESIGN ALIGNMENTS ARE THE SAME.",
         "DO {NOT} USE THIS DESIGN ALIGNMENT ROUTINE UNLESS YOU WANT",
         "THE SURVEY AND DESIGN ALIGNMENTS TO BE DIFFERENT.  IF YOU",
         "DO WANT THEM TO BE DIFFERENT, YOU WILL HAVE TO ENTER THE",
         "DESIGN ALIGNMENT HERE, ENTER THE CROSS-SECTION DATA, THEN",
         "USE THE PROCESS ALIGNMENT ROUTINE TO GENERATE NEW CROSS-", "SECTIONS CENTERED ON THE DESIGN ALIGNMENT."});
    return ask_yes_no(frame, 19, 16, "DO YOU WISH TO ENTER A DESIGN ALIGNMENT? (Y/N) ", false);
}

void offer_restore(Frame& frame) {
    show_window(
        frame, {7, 12, 21, 67},
        {"THIS COMMAND SETS THE DESIGN ALIGNMENT EQUAL TO THE", "SURVEY ALIGNMENT, AND THE DESIGN STATION EQUATIONS",
         "EQUAL TO THE SURVEY STATION EQUATIONS. IN ADDITION,", "THE FOLLOWING DATA IS ERASED:"});
    show_bullets(frame, 14, 27,
                 {"SUPERELEVATION PARAMETERS", "DESIGN SURFACES", "ACTUAL SURFACES", "EARTHWORK AND PAVEMENT VOLUMES"});
    if (!ask_yes_no(frame, 19, 17, "DO YOU WISH TO RESTORE THE ALIGNMENT? (Y/N) ", false)) return;
    // Padded with blanks to cover the whole question, which stands at the same spot.
    frame.stress(19, 17, "         CONVERTING FILES...PLEASE WAIT        ");
    restore_design_alignment(frame.files);
    frame.hand_over("KLDTMP");
}

void end_edit(Frame& frame, const AlignmentEdit& edit) {
    // Overlaps are refused before anything is written, so the user returns to the editor with the
    // files as they were.
    if (edit.traverse.has_overlaps()) {
        return command_notice(frame, 16, "ALL CURVE OVERLAPS MUST BE ELIMINATED BEFORE ENDING");
    }
    const bool changed = save_alignment(frame.files, edit, frame.state.TOL());
    // Asked whether or not the save changed anything, because equations that are not kept may be
    // the only thing the user entered.
    if (has_idle_equations(frame.files, edit, frame.state.TOL())) warn_of_idle_equations(frame);
    if (changed) {
        if (edit.is_design()) {
            warn_of_design_change(frame);
        } else {
            // When the alignments differ, a survey change leaves the design cross-sections behind,
            // hence the warning. When they are the same, the one edit has moved both, and the
            // right-of-way step is told so.
            if (edit.alignments_differ) warn_of_survey_change(frame);
            follow_with_right_of_way(frame, edit.alignments_differ ? MovedAlignment::survey : MovedAlignment::both);
        }
    }
    // The editor is left from here, so the saving and the notices have to come before it.
    frame.SAVESTATE();
}

}  // namespace vorentis::klhorz
