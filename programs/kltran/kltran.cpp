/*
 * Runs one translation for a host program, or a menu of them until the user picks the end. `work`
 * chooses between the two by `FUNCODE` in the frame's state. Both ways go through `translate`,
 * which asks for a job and then imports or exports. Whether the design set was loaded is passed
 * back up to `work`, which then hands over the end area run once, after the last translation.
 */
#include "programs/kltran/kltran.h"

#include "lib/design/right_of_way_hand_over.h"
#include "lib/frame/row_menu.h"
#include "platform/code_page.h"
#include "programs/kltran/export.h"
#include "programs/kltran/import.h"
#include "programs/kltran/job_questions.h"
#include "programs/kltran/library_screen.h"

namespace vorentis {
namespace kltran {
namespace {

// The order is that of the menu's rows, because `TRANMENU` casts the picked row straight to this
// type.
enum class Choice { library, translate_in, translate_out, end };

void draw_menu(Frame& frame) {
    const bool third_title_set = frame.state.CARRY3 != 0 && frame.state.CARRY3 != 1;
    const std::string ours = (third_title_set ? "ROAD DESIGN" : frame.titles.product_word) + " FORMAT";
    draw_title(frame);
    frame.say(11, 26, "TRANSLATOR LIBRARY");
    frame.say_marked(13, 26, "TRANSLATE {TO} " + ours);
    frame.say_marked(15, 26, "TRANSLATE {FROM} " + ours);
    frame.say(17, 26, "END TRANSLATION");
    frame.say(24, 14, glyphs("USE ARROW KEYS (↑ ↓) TO MOVE INDICATOR.... PRESS ENTER"));
}

Choice TRANMENU(Frame& frame) {
    draw_menu(frame);
    return static_cast<Choice>(pick_row(frame, {.first_row = 11, .row_step = 2, .choices = 4, .marker_column = 24}));
}

/// True when sections were loaded into the design set, whose end areas are then out of date.
bool translate(Frame& frame, Direction direction, bool for_host) {
    const auto job = ask_for_job(frame, direction, for_host);
    if (!job) return false;
    if (direction == Direction::in) return ASCIIIN(frame, *job) && job->data.project.set == SectionSet::design;
    ASCIIOUT(frame, *job);
    return false;
}

bool serve_menu(Frame& frame) {
    bool design_set_loaded = false;
    for (;;) {
        switch (TRANMENU(frame)) {
        case Choice::library: TRANLIB(frame); break;
        // With `|=` the import runs even when the flag is already set, and a later import into
        // another set does not clear it.
        case Choice::translate_in: design_set_loaded |= translate(frame, Direction::in, false); break;
        case Choice::translate_out: translate(frame, Direction::out, false); break;
        case Choice::end: return design_set_loaded;
        }
    }
}

void work(Frame& frame) {
    int& FUNCODE = frame.state.FUNCODE;
    // A `RUNMODE` of 0 discards a code left in the state, so that the menu comes up. Otherwise 1
    // imports and a higher code exports.
    if (frame.state.RUNMODE == 0) FUNCODE = 0;
    const bool design_set_loaded =
        FUNCODE > 0 ? translate(frame, FUNCODE == 1 ? Direction::in : Direction::out, true) : serve_menu(frame);
    if (design_set_loaded) hand_over_end_area_run(frame);
}

}  // namespace
}  // namespace kltran

const Program KLTRAN{6, kltran::work};

}  // namespace vorentis
