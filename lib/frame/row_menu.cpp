/*
 * Runs a vertical menu: each turn draws the marker, waits for a key and wipes the marker before
 * acting on it.
 */
#include "lib/frame/row_menu.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "platform/code_page.h"

namespace vorentis {

int pick_row(Frame& frame, const RowMenu& menu) {
    const int last = menu.choices - 1;
    for (int choice = 0;;) {
        const int row = menu.first_row + choice * menu.row_step;
        frame.stress(row, menu.marker_column, glyphs("►"));
        const Key key = wait_for(frame, {keys::up, keys::down, keys::enter, 'E'});
        frame.say(row, menu.marker_column, " ");
        if (key == 'E') return last;
        if (key == keys::enter) return choice;
        // Clamping stops the marker at either end: with 3 choices, Down at 2 stays at 2.
        choice = std::clamp(choice + (key == keys::down ? 1 : -1), 0, last);
    }
}

}  // namespace vorentis
