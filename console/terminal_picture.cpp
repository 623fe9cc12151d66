#include "console/terminal_picture.h"

#include <algorithm>
#include <optional>

#include "platform/code_page.h"

namespace vorentis::console {
namespace {

using Spot = TerminalPicture::Spot;

constexpr char32_t blank_braille = 0x2800;
/// The bit of each of a braille character's dots, by row and column.
constexpr std::array<std::array<int, 2>, 4> dot_bits{{{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

/// A cell's pixels as two by four dots, in the colour that most of them have.
Spot dots_of(const ScreenMemory& screen, int row, int column) {
    const int height = screen.cell_height();
    std::array<int, 16> pixels_in{};
    char32_t dots = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int attribute = screen.pixels[((row - 1) * height + y) * ScreenMemory::width + (column - 1) * 8 + x];
            if (attribute == 0) continue;
            ++pixels_in[attribute & 15];
            dots |= dot_bits[y * 4 / height][x / 4];
        }
    }
    const auto commonest = static_cast<int>(std::ranges::max_element(pixels_in) - pixels_in.begin());
    return {dots == 0 ? U' ' : blank_braille + dots, {shown_colour(screen, commonest), shown_colour(screen, 0)}};
}

Spot spot_at(const ScreenMemory& screen, int row, int column) {
    const Cell cell = screen.at(row, column);
    if (screen.mode != VideoMode::text && cell.character == ' ') return dots_of(screen, row, column);
    return {to_unicode(cell.character), colours_of(screen, cell)};
}

/// The nearest colour of the terminal's 6 x 6 x 6 cube, which no colour scheme changes.
std::string cube_colour(Rgb colour) {
    constexpr std::array<int, 4> steps{0, 1, 3, 5};
    const auto step = [&](int shift) { return steps[(colour >> shift & 0xFF) / 0x55]; };
    return std::to_string(16 + 36 * step(16) + 6 * step(8) + step(0));
}

std::string set_colours(const CellColours& colours) {
    return "\033[0;38;5;" + cube_colour(colours.foreground) + ";48;5;" + cube_colour(colours.background) +
           (colours.blinks ? ";5m" : "m");
}

std::string move_cursor(int row, int column) {
    return "\033[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

std::string TerminalPicture::update(const ScreenMemory& screen) {
    std::string output = shown_.empty() ? "\033[?25l\033[0m\033[2J" : "\033[?25l";
    shown_.resize(screen.cells.size());
    auto shown = shown_.begin();
    std::optional<CellColours> pen;
    for (int row = 1; row <= screen_rows; ++row) {
        int cursor = 0;
        for (int column = 1; column <= screen_columns; ++column, ++shown) {
            const Spot spot = spot_at(screen, row, column);
            if (spot == *shown) continue;
            if (cursor != column) output += move_cursor(row, column);
            if (pen != spot.colours) output += set_colours(spot.colours);
            output += to_utf8(spot.character);
            *shown = spot;
            pen = spot.colours;
            cursor = column + 1;
        }
    }
    if (screen.cursor_visible) output += move_cursor(screen.cursor_row, screen.cursor_column) + "\033[?25h";
    return output;
}

}  // namespace vorentis::console
