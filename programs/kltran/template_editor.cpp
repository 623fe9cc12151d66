/*
 * Lets the user type a template straight into a grid of its positions on the screen. `FMTEDIT`
 * draws the padded layout once, then waits for a key at the current position; the key runs a
 * command, replaces one character or moves the cursor. Only the cells that change are drawn again,
 * so the layout string and the screen must be updated together. The loop ends with a layout that
 * `FMTCHECK` accepts or with a confirmed wish to drop it, and the format passed in stays
 * unchanged.
 */
#include "programs/kltran/template_editor.h"

#include "lib/frame/prompts.h"
#include "platform/code_page.h"

namespace vorentis::kltran {
namespace {

constexpr int positions_per_row = 51;
constexpr int last_position = template_length - 1;

/// Positions count from 0 here, and from 1 on the screen.
int row_of(int position) { return 9 + 2 * (position / positions_per_row); }
// Position 60 is in the second row of 51: row 9 + 2 * 1 = 11, column 15 + 9 = 24.
int column_of(int position) { return 15 + position % positions_per_row; }

void draw_position(Frame& frame, int position, char character) {
    // The block only makes an empty position visible; the layout itself keeps the space.
    const std::string shown = character == ' ' ? glyphs("■") : std::string(1, character);
    // Stressing the field letters tells them from delimiters, which are copied to the file as they
    // stand.
    if (is_field_letter(character))
        frame.stress(row_of(position), column_of(position), shown);
    else
        frame.say(row_of(position), column_of(position), shown);
}

void draw_editor(Frame& frame, const std::string& name, const std::string& layout) {
    EDITBORD(frame.machine, name + " FORMAT");
    frame.say(4, 2, glyphs("║") + blanks(76) + glyphs("║"));
    frame.say(7, 15, "POSITION 1");
    frame.say(8, 15, glyphs("↓"));
    frame.say(18, 65, glyphs("↑"));
    frame.say(19, 54, "POSITION 255");
    frame.say(7, 47, "BYTE POSITION =");
    for (int position = 0; position < template_length; ++position) draw_position(frame, position, layout[position]);
    draw_position(frame, template_length, ' ');
}

void show_help(Frame& frame) {
    // `KILLWIND` gets back what was covered here, which is why `FMTEDIT` need not draw the editor
    // again after the help.
    const WINBUF covered = MAKEWIND(frame.screen, {1, 2, 25, 79}, frame.state.FGCOLOR, frame.state.BGCOLOR);
    frame.TITLEBLK();
    frame.say(8, 6, "BEFORE TRANSLATING, YOU MUST DEFINE THE FORMAT OF THE ASCII FILE FROM");
    frame.say(9, 6, "WHICH (OR TO WHICH) YOU WILL TRANSLATE.  USE THE FOLLOWING FIELD IDEN-");
    frame.say(10, 6, "TIFIERS TO DEFINE THIS FORMAT:");
    frame.say_marked(12, 9, "{S}TATION     {E}ASTING      {R}OD READING    {D}ESCRIPTOR    {P}OINT NUMBER");
    frame.say_marked(13, 9, "{N}ORTHING    E{L}EVATION    {I}NST HEIGHT    CL {O}FFSET");
    frame.say(15, 6, "BE SURE TO INCLUDE ALL APPROPRIATE DELIMITERS SUCH AS:");
    frame.stress(16, 9, R"(              ,     : ; [ ] { } \ | ( ) * & ^ !)");
    frame.say(18, 6, "IF THE FORMAT DOES NOT CONTAIN A STATION FIELD, THEN THE DESCRIPTOR");
    frame.say_marked(19, 6, "FOR THE FIRST POINT ON EACH CROSS-SECTION MUST HAVE AN {N} IN THE LEFT-");
    frame.say(20, 6, "MOST POSITION, FOLLOWED BY THE STATION VALUE.  IF THE FORMAT DOES NOT");
    frame.say(21, 6, "CONTAIN A CENTERLINE OFFSET FIELD, THEN THE DESCRIPTOR OF THE CENTER-");
    frame.say_marked(22, 6, "LINE POINT MUST HAVE A {C} IN THE LEFT-MOST POSITION.");
    frame.say_marked(24, 37, "^END HELP");
    wait_for(frame, {'E'});
    KILLWIND(frame.screen, covered);
}

/// Not what can be part of a number, nor what would end the template's line, or the whole library file.
bool can_be_stored(Key key) {
    // The cursor keys have to fail this test, because `FMTEDIT` passes a key to `position_after`
    // as a movement only when it cannot be stored.
    constexpr Key end_of_file = 26;
    const bool numeric = key == '-' || key == '.' || (key >= '0' && key <= '9');
    const bool layout_control = (key >= 9 && key <= 13) || (key >= 28 && key <= 31);
    return key < 128 && !numeric && !layout_control && key != end_of_file;
}

// Positions are consecutive, so a step right from the end of a row (50) leads to the start of the
// next (51).
int position_after(int position, Key key) {
    int moved = position;
    switch (key) {
    case keys::right: ++moved; break;
    case keys::left: --moved; break;
    case keys::down: moved += positions_per_row; break;
    case keys::up: moved -= positions_per_row; break;
    case keys::home: return 0;
    case keys::end: return last_position;
    default: break;
    }
    // A step past either end is dropped, not cut short: with 255 positions, down from 230 would
    // give 281, so the cursor stays at 230.
    return moved >= 0 && moved <= last_position ? moved : position;
}

// Draws the commands and the position number anew for each key, since the number changes with the
// cursor and the question about an unacceptable format overwrites the command line. The cursor is
// visible only during the wait.
Key wait_at(Frame& frame, int position) {
    show_commands(frame, 7, "^HELP                   ^* TO END");
    frame.stress(7, 63, masked("###", position + 1));
    frame.screen.locate(row_of(position), column_of(position));
    frame.screen.show_cursor(true);
    const Key key = frame.keyboard.wait();
    frame.screen.show_cursor(false);
    return key;
}

}  // namespace

std::optional<std::string> FMTEDIT(Frame& frame, const Format& format) {
    // Padding gives each position a character, so that drawing and the assignment by index below
    // stay inside the string.
    std::string layout = padded(format.layout, template_length);
    draw_editor(frame, format.name, layout);
    for (int position = 0;;) {
        const Key key = wait_at(frame, position);
        if (key == 'H') {
            show_help(frame);
        } else if (key == '*') {
            // The accepted layout goes back at its full length, with the blanks from the padding.
            if (FMTCHECK(layout)) return layout;
            clear_command_line(frame);
            // Answering no returns to the loop with the layout and the cursor position as they
            // were.
            if (ask_yes_no(frame, command_row, 14, "UNACCEPTABLE FORMAT...  QUIT WITHOUT SAVING? (Y/N) ", false))
                return std::nullopt;
        } else if (can_be_stored(key)) {
            layout[position] = static_cast<char>(key);
            draw_position(frame, position, layout[position]);
            // Moves as the right arrow would. At the last position the cursor stays, and the next
            // character typed replaces the one just stored.
            position = position_after(position, keys::right);
        } else {
            position = position_after(position, key);
        }
    }
}

}  // namespace vorentis::kltran
