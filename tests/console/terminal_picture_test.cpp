#include "console/terminal_picture.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "platform/graphics.h"

namespace vorentis::console {
namespace {

/// The 25 lines that a terminal shows after the update, its colours left out.
std::vector<std::string> shown_lines(const std::string& output) {
    std::vector<std::u32string> lines(screen_rows, std::u32string(screen_columns, U' '));
    int row = 1;
    int column = 1;
    for (std::size_t at = 0; at < output.size();) {
        if (output[at] == '\033') {
            const std::size_t end = output.find_first_of("HJlhm", at);
            if (output[end] == 'H') std::sscanf(output.c_str() + at, "\033[%d;%dH", &row, &column);
            at = end + 1;
            continue;
        }
        const auto lead = static_cast<unsigned char>(output[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) character = character << 6 | (output[at + next] & 0x3F);
        lines[row - 1][column++ - 1] = character;
        at += length;
    }
    std::vector<std::string> text;
    for (const std::u32string& line : lines) {
        std::string utf8;
        for (const char32_t character : line) utf8 += to_utf8(character);
        text.push_back(utf8);
    }
    return text;
}

// The digits of "120" in the graphics kit's vector glyphs, each followed by its advance.
constexpr std::string_view one_two_nought =
    "BR2G1E1D6BL1R3BL1BU6BL3BR6BD1E1R3F1D1G4R4BU6BL4BR6BD2D2F2R3E2U2H2L3G2BU2BR3BR6";

TEST(TerminalPicture, ShowsADrawnNumberAsTextInTheNearestCells) {
    ScreenMemory memory;
    Screen(memory).set_mode(VideoMode::ega);
    Graphics graphics(memory);
    graphics.reset();
    graphics.move_to(9, 100);
    graphics.draw("S4C7");
    graphics.draw_number("120", one_two_nought);
    // The digits cover pixels 10 to 28 across and 100 to 106 down: the middle of cell row 8, columns 2 to 4.
    TerminalPicture picture;
    const std::string row_8 = shown_lines(picture.update(memory))[7];
    EXPECT_EQ(row_8.substr(0, 5), " 120 ") << row_8;

    // Cleared, the picture forgets the number; and one that the viewport cuts is left as dots.
    graphics.clear_viewport();
    graphics.viewport({0, 0, 20, 349});
    graphics.move_to(9, 100);
    graphics.draw_number("120", one_two_nought);
    const std::string cut = shown_lines(picture.update(memory))[7];
    EXPECT_EQ(cut.find("120"), std::string::npos) << cut;
    EXPECT_NE(cut.find('\xE2'), std::string::npos) << "no braille: " << cut;
}

// Text written over a graphics screen blanks the pixels of its cells, as a filled box does, and so takes away the
// number there: a row of blanks printed over it must not leave the number standing in the terminal alone.
TEST(TerminalPicture, ForgetsANumberThatTextIsWrittenOver) {
    ScreenMemory memory;
    Screen screen(memory);
    screen.set_mode(VideoMode::ega);
    Graphics graphics(memory);
    graphics.reset();
    graphics.move_to(9, 100);
    graphics.draw("S4C7");
    graphics.draw_number("120", one_two_nought);
    screen.print_at(8, 3, " ");
    TerminalPicture picture;
    const std::string row_8 = shown_lines(picture.update(memory))[7];
    EXPECT_EQ(row_8.find("120"), std::string::npos) << row_8;
    EXPECT_NE(row_8.find('\xE2'), std::string::npos) << "the digits left in other cells are dots: " << row_8;
}

}  // namespace
}  // namespace vorentis::console
