#include "console/terminal_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/code_page.h"

namespace vorentis::console {
namespace {

using Spot = TerminalPicture::Spot;

constexpr char32_t blank_braille = 0x2800;
/// The bit of each of a braille character's dots, by row and column.
constexpr std::array<std::array<int, 2>, 4> dot_bits{{{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

/// The drawn numbers as text, each in the cells nearest to its digits, which braille could not make legible.
class Lettering {
public:
    explicit Lettering(const ScreenMemory& screen) : screen_(screen) {
        // The programs write the list, and one that dies while it writes may leave it unfinished.
        const int count = std::clamp(screen.number_count, 0, static_cast<int>(screen.numbers.size()));
        for (int index = 0; index < count; ++index) {
            if (on_screen(screen.numbers[index])) place(screen.numbers[index]);
        }
    }

    const std::optional<Spot>& at(int row, int column) const { return cells_[index_of(row, column)]; }
    /// A pixel of a number's digits, which the number's text stands for.
    bool covers(int x, int y) const { return !covered_.empty() && covered_[y * ScreenMemory::width + x]; }

private:
    bool on_screen(const DrawnNumber& number) const {
        return number.left >= 0 && number.left <= number.right && number.right < ScreenMemory::width &&
               number.top >= 0 && number.top <= number.bottom && number.bottom < screen_.height() &&
               number.length <= DrawnNumber::longest;
    }

    static std::size_t index_of(int row, int column) {
        return static_cast<std::size_t>((row - 1) * screen_columns + column - 1);
    }

    /// The row that holds the digits' middle, and the run of columns whose middle is nearest to theirs. A number
    /// that would overlay another, or a text, keeps its dots: half of it would be read as another number.
    void place(const DrawnNumber& number) {
        const std::string_view text = number.text();
        const int length = static_cast<int>(text.size());
        const int row = (number.top + number.bottom) / 2 / screen_.cell_height() + 1;
        const double first_pixel = (number.left + number.right + 1) / 2.0 - 4.0 * length;
        const int first =
            std::clamp(static_cast<int>(std::lround(first_pixel / 8)) + 1, 1, screen_columns - length + 1);
        if (length == 0 || row < 1 || row > screen_rows) return;
        for (int column = first; column < first + length; ++column) {
            if (cells_[index_of(row, column)] || screen_.at(row, column).character != ' ') return;
        }
        const CellColours colours{shown_colour(screen_, number.attribute), shown_colour(screen_, 0)};
        for (int column = first; column < first + length; ++column) {
            cells_[index_of(row, column)] = Spot{static_cast<unsigned char>(text[column - first]), colours};
        }
        if (covered_.empty()) covered_.resize(ScreenMemory::width * ScreenMemory::max_height);
        for (int y = number.top; y <= number.bottom; ++y) {
            std::fill_n(covered_.begin() + y * ScreenMemory::width + number.left, number.right - number.left + 1, true);
        }
    }

    const ScreenMemory& screen_;
    std::array<std::optional<Spot>, screen_rows * screen_columns> cells_{};
    std::vector<bool> covered_;
};

/// A cell's pixels as two by four dots, in the colour that most of them have.
Spot dots_of(const ScreenMemory& screen, const Lettering& lettering, int row, int column) {
    const int height = screen.cell_height();
    std::array<int, 16> pixels_in{};
    char32_t dots = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int pixel_x = (column - 1) * 8 + x;
            const int pixel_y = (row - 1) * height + y;
            const int attribute = screen.pixels[pixel_y * ScreenMemory::width + pixel_x];
            if (attribute == 0 || lettering.covers(pixel_x, pixel_y)) continue;
            ++pixels_in[attribute & 15];
            dots |= dot_bits[y * 4 / height][x / 4];
        }
    }
    const auto commonest = static_cast<int>(std::ranges::max_element(pixels_in) - pixels_in.begin());
    return {dots == 0 ? U' ' : blank_braille + dots, {shown_colour(screen, commonest), shown_colour(screen, 0)}};
}

Spot spot_at(const ScreenMemory& screen, const Lettering& lettering, int row, int column) {
    const Cell cell = screen.at(row, column);
    if (screen.mode == VideoMode::text || cell.character != ' ')
        return {to_unicode(cell.character), colours_of(screen, cell)};
    const std::optional<Spot>& number = lettering.at(row, column);
    return number ? *number : dots_of(screen, lettering, row, column);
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
    const Lettering lettering(screen);
    for (int row = 1; row <= screen_rows; ++row) {
        int cursor = 0;
        for (int column = 1; column <= screen_columns; ++column, ++shown) {
            const Spot spot = spot_at(screen, lettering, row, column);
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
