/*
 * Draws the side window's frame and uses its bottom line for prompts and notices. Columns are
 * turned into screen columns by adding `edge`, so set that before opening.
 */
#include "programs/klhorz/side_window.h"

namespace vorentis::klhorz {
namespace {

/// The text between the two characters that open a gap in a double line.
std::string in_gap(std::string_view text) { return '\xB5' + std::string(text) + '\xC6'; }

}  // namespace

void SideWindow::open(int title_column, std::string_view title) {
    MAKEWIND(frame.screen, {2, edge, band_row, edge + 37}, frame.state.HICOLOR, frame.state.BGCOLOR);
    stress(2, title_column, in_gap(title));
}

void SideWindow::prompt(std::string_view marked_text) {
    // Blanks the whole gap first, so that a shorter prompt leaves nothing of a longer one.
    stress(band_row, 2, in_gap(blanks(32)));
    frame.say_marked(band_row, edge + 4, marked_text);
}

void SideWindow::notice(std::string_view text) {
    constexpr int reading_seconds = 3;
    prompt("");
    stress(band_row, 4, text);
    PAUSE(frame.machine, reading_seconds);
    // The gap is left empty, so the caller must prompt again.
    prompt("");
}

Field SideWindow::number_field(int row, int column, int width, double low, double high, int more_decimals) const {
    return Field::number(row, edge + column, width, frame.state.DECIMALS + more_decimals, low, high);
}

}  // namespace vorentis::klhorz
