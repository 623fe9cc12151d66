/*
 * Asks for the settings that hold for the whole right of way and shows them in a box. A question
 * opens a window, keeps what `MAKEWIND` returns and gives it to `KILLWIND` before it returns the
 * answer. The answers are not stored here: the caller has to put them into the header and show the
 * box again.
 */
#include "programs/klrofw/settings_windows.h"

#include "lib/frame/prompts.h"
#include "platform/code_page.h"

namespace vorentis::klrofw {
namespace {

WINBUF open_window(Frame& frame, TextBox box) {
    return MAKEWIND(frame.screen, box, frame.state.HICOLOR, frame.state.BGCOLOR);
}

/// The user moves a mark between rows 14 and 16, and presses Enter.
bool chooses_second(Frame& frame, int column, bool second) {
    while (true) {
        // Both rows are written on each pass, so that the mark disappears from the row it leaves.
        frame.stress(14, column, glyphs(second ? " " : "►"));
        frame.stress(16, column, glyphs(second ? "►" : " "));
        const Key key = wait_for(frame, {keys::up, keys::down, keys::enter});
        if (key == keys::enter) return second;
        // Up gives the first choice and down the second wherever the mark stands, so it does not
        // wrap round: down on row 16 stays there.
        second = key == keys::down;
    }
}

}  // namespace

void show_status_box(Frame& frame, const ROWHDR* header) {
    constexpr int left = 55;
    frame.say(4, left, glyphs("┬"));
    frame.say(5, left, glyphs("│ BASED ON        ALIGN."));
    frame.say(6, left, glyphs("│ CONTROL TYPE"));
    frame.say(7, left, glyphs("│ BUFFER WIDTH ="));
    frame.say(8, left, glyphs("└───────────────────────╢"));
    if (!header) return;
    frame.stress(5, 66, header->basis == RightOfWayBasis::survey ? "SURVEY" : "DESIGN");
    // The number shown is the enumerator's own value, so renumbering the enumeration would change
    // the screen.
    frame.stress(6, 69, number_text(static_cast<int>(header->control)));
    // Both masks are six characters wide, so a new width covers the old one.
    frame.stress(7, 72, masked(frame.state.in_feet() ? " ##.##" : "##.###", header->buffer));
}

RightOfWayBasis ask_basis(Frame& frame) {
    const WINBUF covered = open_window(frame, {9, 23, 18, 59});
    frame.stress(11, 26, "INDICATE THE ALIGNMENT ON WHICH");
    frame.stress(12, 26, "THE RIGHT-OF-WAY IS BASED:");
    frame.stress(14, 33, "SURVEY ALIGNMENT");
    frame.stress(16, 33, "DESIGN ALIGNMENT");
    // No present basis is passed in, so the mark starts on the survey alignment and Enter alone
    // chooses that.
    const bool design = chooses_second(frame, 31, false);
    KILLWIND(frame.screen, covered);
    return design ? RightOfWayBasis::design : RightOfWayBasis::survey;
}

RightOfWayControl ask_control_type(Frame& frame, RightOfWayControl present) {
    const WINBUF covered = open_window(frame, {10, 19, 18, 61});
    frame.stress(12, 22, "INDICATE RIGHT-OF-WAY CONTROL TYPE:");
    frame.stress(14, 22, "  TYPE 1 (CUT OR FILLSLOPE INCREASES)");
    frame.stress(16, 22, "  TYPE 2 (DITCH WIDTH INCREASES)");
    // The mark starts on the present type, so Enter alone keeps it. It stands in column 22, in the
    // blanks that open both texts.
    const bool ditch = chooses_second(frame, 22, present == RightOfWayControl::ditch_width);
    KILLWIND(frame.screen, covered);
    return ditch ? RightOfWayControl::ditch_width : RightOfWayControl::slope;
}

double ask_buffer(Frame& frame, double present) {
    const WINBUF covered = open_window(frame, {9, 18, 17, 62});
    frame.stress(11, 21, "YOU MAY INPUT A BUFFER WIDTH WHICH WILL");
    frame.stress(12, 21, "INSET THE CATCH POINT CONTROL LINE FROM");
    frame.stress(13, 21, "THE R.O.W LINE.");
    frame.stress(15, 29, "BUFFER WIDTH =");
    // The limits leave 0 open as an answer and end at the largest number that the status box's
    // three-decimal mask holds.
    const Entry buffer =
        INPT(frame.machine, Field::number(15, 45, 2, frame.state.DECIMALS, -0.0001, 99.999).editing(present));
    KILLWIND(frame.screen, covered);
    return buffer.number();
}

}  // namespace vorentis::klrofw
