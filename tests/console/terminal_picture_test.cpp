#include "console/terminal_picture.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "tests/support/terminal_lines.h"

namespace vorentis::console {
namespace {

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
