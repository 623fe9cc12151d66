/*
 * Keeps the character screen in a memory block owned by the caller. Printing, placing and
 * scrolling all go through one cell write, which drops positions off the screen and, in a graphics
 * mode, also clears the pixels beneath and forgets the drawn numbers they touch.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/error.h"

namespace vorentis {
namespace {

bool on_screen(int row, int column) {
    return row >= 1 && row <= screen_rows && column >= 1 && column <= screen_columns;
}

bool offers(Adapter adapter, VideoMode mode, int page) {
    if (page > 0) return adapter == Adapter::ega_two_pages && page == 1;
    return adapter != Adapter::cga || mode == VideoMode::text || mode == VideoMode::cga;
}

}  // namespace

std::uint8_t ScreenMemory::drawable(int colour) const {
    // With highest 3, colour 6 becomes 2, but colour 4 would mask to 0 and vanish, so it becomes
    // 1.
    const int highest = mode == VideoMode::cga ? 1 : adapter == Adapter::ega_one_page ? 3 : 15;
    // A colour that the display lacks must still show.
    return colour != 0 && (colour & highest) == 0 ? 1 : colour & highest;
}

std::string ScreenMemory::as_text() const {
    std::string text;
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) text += to_utf8(to_unicode(at(row, column).character));
        // The search stops at the previous row's newline, so a blank row loses only its own
        // spaces. If the first row is blank, npos + 1 is 0 and the text becomes empty.
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return text;
}

void ScreenMemory::forget_numbers_over(int left, int top, int right, int bottom) {
    const auto painted_over = [&](const DrawnNumber& number) {
        // All edges are inclusive, so sharing a single pixel is enough to drop a number.
        return number.left <= right && number.right >= left && number.top <= bottom && number.bottom >= top;
    };
    const auto end = std::remove_if(numbers.begin(), numbers.begin() + number_count, painted_over);
    number_count = static_cast<int>(end - numbers.begin());
}

void Screen::set_mode(VideoMode mode, int page) {
    require(offers(memory_.adapter, mode, page), Fault::illegal_function_call);
    // Everything but the adapter returns to its default, cursor and drawn numbers included. The
    // check comes first, so a refused mode leaves the screen as it was.
    memory_ = ScreenMemory{.adapter = memory_.adapter, .mode = mode};
    if (mode == VideoMode::cga) memory_.palette[1] = 63;
}

void Screen::colour(int foreground, int background) {
    // Blink moves from 16 to bit 7: foreground 30 on background 1 gives 14 + 16 + 128 = 158.
    memory_.attribute = (foreground & 15) | (background & 7) << 4 | (foreground & blink) << 3;
}

void Screen::border(int colour) { memory_.border = colour & 15; }

void Screen::clear() {
    memory_.cells.fill({' ', memory_.attribute});
    if (memory_.mode != VideoMode::text) memory_.pixels.fill(0);
    memory_.number_count = 0;
    locate(1, 1);
}

void Screen::locate(int row, int column) {
    memory_.cursor_row = row;
    memory_.cursor_column = column;
}

void Screen::print(std::string_view text) {
    for (const char character : text) {
        // The cursor does not wrap: three characters from column 79 show two and leave it at
        // column 82.
        put(memory_.cursor_row, memory_.cursor_column++, {static_cast<unsigned char>(character), memory_.attribute});
    }
}

void Screen::print_at(int row, int column, std::string_view text) {
    locate(row, column);
    print(text);
}

Cell Screen::cell(int row, int column) const { return on_screen(row, column) ? memory_.at(row, column) : Cell{}; }

void Screen::put(int row, int column, Cell cell) {
    if (!on_screen(row, column)) return;
    memory_.at(row, column) = cell;
    if (memory_.mode == VideoMode::text) return;

    // Over graphics a character replaces whatever was drawn in its cell, a number's digits too.
    const int height = memory_.cell_height();
    for (int y = (row - 1) * height; y < row * height; ++y) {
        std::fill_n(&memory_.pixels[y * ScreenMemory::width + (column - 1) * 8], 8, 0);
    }
    // The -1 keeps neighbouring cells out: at 14 lines per cell, row 2, column 3 covers x 16 to 23
    // and y 14 to 27.
    memory_.forget_numbers_over((column - 1) * 8, (row - 1) * height, column * 8 - 1, row * height - 1);
}

void Screen::scroll_up(int top, int bottom, int lines) {
    for (int row = top; row <= bottom; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            // Going downwards reads each source row before it is overwritten. Graphics pixels are
            // cleared, not moved.
            put(row, column, row + lines <= bottom ? cell(row + lines, column) : Cell{' ', memory_.attribute});
        }
    }
}

}  // namespace vorentis
