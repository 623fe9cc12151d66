/*
 * Writes the text around the picture: four rows at the right for labels and values, and one
 * command row. Forms are built in two steps: a row is first written with its labels over its whole
 * width, and then the values are laid over it at the field columns. Text is padded to a fixed
 * width or the row is blanked first, because new text would otherwise leave the tail of longer old
 * text standing.
 */
#include "programs/kltemp/text_panel.h"

#include "lib/frame/prompts.h"
#include "lib/graphics/menu_bar.h"
#include "programs/kltemp/library.h"

namespace vorentis::kltemp {
namespace {

// From column 50 these reach column 78, where the right read-out ends: eight columns from 71.
constexpr int panel_width = 29;
constexpr int read_out_width = 8;
/// The screen shows this character as a delta.
const std::string difference(1, 127);

}  // namespace

// "ZOOM,MODES,QUIT" gives Z, M and Q. The letter must follow its comma directly, since a space
// there would become the key. An empty list gives no keys.
std::vector<Key> keys_of(std::string_view commands) {
    std::vector<Key> letters;
    for (std::size_t at = 0; at < commands.size(); ++at) {
        if (at == 0 || commands[at - 1] == ',') letters.push_back(commands[at]);
    }
    return letters;
}

void TextPanel::show_row(int row, std::string_view text) {
    // One column more, for the bracket of a field.
    frame_.say(row, left_edge, padded(text, panel_width + 1));
}

void TextPanel::show_title(std::string_view title) {
    for (int row = first_row; row <= last_row; ++row) show_row(row, row == first_row ? title : "");
}

void TextPanel::show_slope_form(std::string_view title) {
    show_title(title);
    show_row(slope_row, "H/V=            %S =");
}

void TextPanel::STATPANEL() {
    show_slope_form(" X =            " + difference + "X =");
    show_row(first_row + 1, " Y =            " + difference + "Y =");
    show_row(last_row, " TRANSITION CONTROL TYPE:");
}

// The labels go first, because they fill their rows with blanks and would wipe the values.
void TextPanel::FNCURSORXY(const TMPLPOINT& point, const TMPLPOINT& previous, Side side) {
    STATPANEL();
    show_pair(first_row, point.x, point.x - previous.x);
    show_pair(first_row + 1, point.y, point.y - previous.y);
    show_slope(forms_between(previous, point, side));
    frame_.say(last_row, 76, masked("##", point.code));
}

void TextPanel::show_slope(const SlopeForms& slope) { show_pair(slope_row, slope.run_per_rise, slope.percent); }

void TextPanel::show_pair(int row, std::optional<double> left, std::optional<double> right) {
    frame_.say(row, field_columns[0] - 1, read_out(left));
    frame_.say(row, field_columns[1] - 1, read_out(right));
}

// No value gives eight blanks, which wipe the number shown before. Both masks are eight characters
// long, so the unit does not move the columns.
std::string TextPanel::read_out(std::optional<double> value) const {
    return padded(value ? masked(frame_.state.in_feet() ? " ####.##" : "####.###", *value) : "", read_out_width);
}

Field TextPanel::field(int row, int column, int width, int decimals, double low, double high) const {
    const Field plain = Field::number(row, column, width, decimals, low, high);
    return canvas_.has_2_colours() ? plain.in_present_colours() : plain.in_colours(canvas_.text_colours());
}

Field TextPanel::value_field(int row, int column, double low) const {
    return field(row, column, 4, frame_.state.DECIMALS, low, highest_value);
}

void TextPanel::clear_commands() { frame_.say(command_row, 1, blanks(screen_columns)); }

void TextPanel::show_commands(std::string_view list) {
    clear_commands();
    MENUBAR(frame_, list, BarWidth::full);
}

void TextPanel::show_prompt(std::string_view start, std::string_view command) {
    clear_commands();
    frame_.say(command_row, 2, start);
    // The command begins where the cursor stands after the start text, so the text must be written
    // first.
    canvas_.show_command(command_row, frame_.screen.column() + (canvas_.has_2_colours() ? 2 : 0), command);
}

bool TextPanel::ask(std::string_view question, bool by_default) {
    clear_commands();
    const bool yes = ask_yes_no(frame_, command_row, 2, question, by_default);
    clear_commands();
    return yes;
}

void TextPanel::show_limit(int limit, const std::string& things) {
    clear_commands();
    notice(frame_, command_row, 21, limit_message(limit, things));
}

}  // namespace vorentis::kltemp
