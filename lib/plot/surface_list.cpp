/*
 * Draws the list of surfaces in the plotters' settings window and lets the user walk through it to
 * select surfaces and edit their pens. The constructor fixes the layout from the project's surface
 * counts, show draws the names, and PLOTSURF runs the key loop. The cursor holds just a column and
 * a position; surface_at turns it into a surface number, whose pen is one element lower in the
 * caller's vector. Changes go straight into that vector, so leaving the list does not undo them.
 */
#include "lib/plot/surface_list.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/plot/plot_window.h"
#include "platform/code_page.h"

namespace vorentis {
namespace {

constexpr int pen_column = 37;
constexpr int line_type_column = 49;

std::string underline(int length) { return std::string(length, glyphs("─").front()); }

// The strings are compared whole, so this expects at most one character, as the field in edit_pen
// takes. Empty text sorts before "0" and is refused.
bool is_line_type(const std::string& text) { return text == "H" || (text >= "0" && text <= "9"); }

}  // namespace

void show_plotter_commands(Frame& frame) {
    show_commands(frame, 7, "^BEGIN PLOTTING");
    frame.say_marked(command_row, 72, "^END");
}

SurfaceList::SurfaceList(Frame& frame, const Project& project, std::vector<SurfacePen>& pens)
    : frame_(frame), project_(project), pens_(pens) {
    if (plots_design_alignment(frame.state)) {
        columns_ = {{SurfaceClass::original, 11}, {SurfaceClass::design, 34}, {SurfaceClass::actual, 55}};
        // Dropping empty classes keeps the cursor out of columns without surfaces, where move
        // would clip its position to -1.
        std::erase_if(columns_, [&](const Column& column) { return project.count(column.kind) == 0; });
    } else {
        columns_ = {{SurfaceClass::original, 33}};
    }
    // Indexed by the size of the largest class, up to 10. With 6 surfaces the heading is on row
    // 15, the names on 17 to 22 and the pen on 23; with 10 the names run from 14 to 23, so the pen
    // moves to 24.
    constexpr std::array heading_rows{16, 16, 16, 16, 15, 15, 15, 14, 14, 13, 12};
    const int longest = std::max({project.NO, project.ND, project.NA});
    heading_row_ = heading_rows[longest];
    pen_row_ = longest < 7 ? 23 : 24;
}

void SurfaceList::show() {
    if (plots_design_alignment(frame_.state)) {
        frame_.say(heading_row_, 11, "ORIGINAL SURFACES      DESIGN SURFACES      ACTUAL SURFACES");
        frame_.say(heading_row_ + 1, 11, underline(17) + blanks(6) + underline(15) + blanks(6) + underline(15));
    } else {
        frame_.say(heading_row_, 33, "ORIGINAL SURFACES");
        frame_.say(heading_row_ + 1, 33, underline(17));
    }
    for (int column = 0; column < std::ssize(columns_); ++column) {
        for (int position = 0; position < project_.count(columns_[column].kind); ++position) {
            show_entry({column, position});
        }
    }
}

std::optional<Key> SurfaceList::PLOTSURF() {
    show_pen_command();
    frame_.say(pen_row_, 32, "PEN:      LTYPE:");
    Cursor cursor;
    std::optional<Key> command;
    while (!command) {
        const Key key = wait_at(cursor);
        SurfacePen& pen = pens_[surface_at(cursor) - 1];
        // Tested before the other keys, because move lowers the position without a check. The
        // command stays empty, which tells the caller that the user went back to the fields.
        if (key == keys::up && cursor.position == 0) break;
        if (key == 'B' || key == 'E') command = key;
        if (key == 'P') edit_pen(pen);
        if (key == keys::enter || key == ' ') pen.selected = !pen.selected;
        show_entry(cursor);
        move(cursor, key);
    }
    show_plotter_commands(frame_);
    // From column 32 to 50, which covers the labels and both values, the last at 49.
    frame_.say(pen_row_, 32, blanks(19));
    return command;
}

int SurfaceList::surface_at(Cursor cursor) const {
    return project_.global_number(columns_[cursor.column].kind, cursor.position + 1);
}

void SurfaceList::show_entry(Cursor cursor) {
    const int surface = surface_at(cursor);
    const int column = columns_[cursor.column].screen_column;
    frame_.stress(row_of(cursor), column - 2, pens_[surface - 1].selected ? "\x04 " : "  ");
    frame_.say(row_of(cursor), column, project_.surface(surface).name);
}

void SurfaceList::show_pen_command() { frame_.say_marked(command_row, 29, "^PEN/LTYPE"); }

Key SurfaceList::wait_at(Cursor cursor) {
    const SurfacePen& pen = pens_[surface_at(cursor) - 1];
    frame_.stress(pen_row_, pen_column, std::to_string(pen.pen));
    frame_.stress(pen_row_, line_type_column, std::string(1, pen.line_type));
    // The brackets enclose the selection mark: for a name at column 33 they stand at 30 and 32,
    // the mark at 31.
    const auto surround_mark = [&](const char* left, const char* right) {
        const int column = columns_[cursor.column].screen_column;
        frame_.stress(row_of(cursor), column - 3, left);
        frame_.stress(row_of(cursor), column - 1, right);
    };
    surround_mark("[", "]");
    const Key key = frame_.keyboard.wait();
    surround_mark(" ", " ");
    return key;
}

void SurfaceList::move(Cursor& cursor, Key key) const {
    if (key == keys::up) --cursor.position;
    if (key == keys::down) ++cursor.position;
    if (key == keys::left && cursor.column > 0) --cursor.column;
    if (key == keys::right && cursor.column + 1 < std::ssize(columns_)) ++cursor.column;
    // A step down past the end, or sideways into a shorter class, lands on the last surface:
    // position 4 becomes 1 in a class of two.
    cursor.position = std::min(cursor.position, project_.count(columns_[cursor.column].kind) - 1);
}

void SurfaceList::edit_pen(SurfacePen& pen) {
    clear_command_line(frame_);
    pen.pen = INPT(frame_.machine, Field::number(pen_row_, pen_column, 1, 0, 0, 9).editing(pen.pen)).integer();
    const Field field = Field::text(pen_row_, line_type_column, 1).editing(std::string(1, pen.line_type));
    std::string line_type;
    while (!is_line_type(line_type)) line_type = INPT(frame_.machine, field).text;
    pen.line_type = line_type.front();
    show_plotter_commands(frame_);
    show_pen_command();
}

}  // namespace vorentis
