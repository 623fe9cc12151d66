#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorentis {

constexpr int screen_rows = 25;
constexpr int screen_columns = 80;
/// Added to a text colour to make it blink.
constexpr int blink = 16;

enum class Adapter : std::uint8_t { ega_two_pages, ega_one_page, cga };

enum class VideoMode : std::uint8_t {
    text,
    cga,      ///< 640 x 200, two colours
    ega_low,  ///< 640 x 200, 16 colours
    ega,      ///< 640 x 350, 16 colours (4 on the one-page adapter)
};

/// A character and its attribute: background x 16 + foreground, plus 128 to blink.
struct Cell {
    unsigned char character = ' ';
    unsigned char attribute = 7;
    bool operator==(const Cell&) const = default;
};

/// A number that the graphics kit drew in its vector digits, and the pixels that they cover. A screen of character
/// cells cannot show strokes that small, and shows the number as text in their place.
struct DrawnNumber {
    static constexpr int longest = 15;

    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    std::uint8_t attribute = 0;
    std::uint8_t length = 0;
    std::array<char, longest> characters{};

    bool operator==(const DrawnNumber&) const = default;
    std::string_view text() const { return {characters.data(), length}; }
};

/// What the adapter holds. In a graphics mode the cells lie over the pixels, and the console draws their glyphs.
struct ScreenMemory {
    static constexpr int width = 640;
    static constexpr int max_height = 350;

    Adapter adapter = Adapter::ega_two_pages;
    VideoMode mode = VideoMode::text;
    std::array<Cell, screen_rows * screen_columns> cells{};
    std::array<std::uint8_t, width * max_height> pixels{};
    /// The six-bit colour (rgbRGB) that each attribute shows.
    std::array<std::uint8_t, 16> palette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    /// The numbers that stand on the pixels, in the order drawn.
    std::array<DrawnNumber, 128> numbers{};
    int number_count = 0;
    std::uint8_t attribute = 7;
    std::uint8_t border = 0;
    int cursor_row = 1;
    int cursor_column = 1;
    bool cursor_visible = false;

    bool operator==(const ScreenMemory&) const = default;

    int height() const { return mode == VideoMode::cga || mode == VideoMode::ega_low ? 200 : max_height; }
    int cell_height() const { return height() / screen_rows; }
    Cell& at(int row, int column) { return cells[(row - 1) * screen_columns + column - 1]; }
    const Cell& at(int row, int column) const { return cells[(row - 1) * screen_columns + column - 1]; }
    /// The attribute that stands for a drawing colour in the present graphics mode.
    std::uint8_t drawable(int colour) const;
    /// Forgets the drawn numbers that meet the pixels from (left, top) to (right, bottom), which are being painted
    /// over.
    void forget_numbers_over(int left, int top, int right, int bottom);
    /// The 25 lines in UTF-8, less their trailing blanks.
    std::string as_text() const;
};

/// The 80 x 25 text screen, also over graphics. Rows and columns count from 1. What falls off the screen is
/// dropped: a misplaced text is never a reason to lose an edit.
class Screen {
public:
    explicit Screen(ScreenMemory& memory) : memory_(memory) {}

    /// Enters a mode with a clear screen and the standard palette. Error 5 when the adapter lacks it or the page.
    void set_mode(VideoMode mode, int page = 0);
    VideoMode mode() const { return memory_.mode; }

    /// Colours of what is printed next. Over graphics the background is always 0, and nothing blinks.
    void colour(int foreground, int background);
    void border(int colour);
    /// Blanks the screen in the present colours and puts the cursor home.
    void clear();

    void locate(int row, int column);
    int row() const { return memory_.cursor_row; }
    int column() const { return memory_.cursor_column; }
    void show_cursor(bool visible) { memory_.cursor_visible = visible; }

    /// Writes at the cursor and moves it on. Every code is a glyph: there are no control characters.
    void print(std::string_view text);
    void print_at(int row, int column, std::string_view text);

    Cell cell(int row, int column) const;
    void put(int row, int column, Cell cell);
    /// Moves the rows `top..bottom` up, and blanks the freed ones in the present colours.
    void scroll_up(int top, int bottom, int lines);

private:
    ScreenMemory& memory_;
};

}  // namespace vorentis
