/*
 * Draws into a screen held in memory and checks the pixels and text left there. The screen and
 * graphics objects share that memory, so printing can replace drawn pixels and clearing a viewport
 * can remove text.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/support/faults.h"

namespace vorentis {
namespace {

struct Display : testing::Test {
    Display() { screen.set_mode(VideoMode::ega); }

    std::string pixels(int x, int y, int count) const {
        std::string row;
        while (count-- > 0) row += graphics.pixel(x++, y) == 0 ? '.' : 'X';
        return row;
    }
    long lit() const { return std::ssize(memory->pixels) - std::ranges::count(memory->pixels, 0); }

    // Stays first: the two members below bind to it, and members are built in order of
    // declaration.
    std::unique_ptr<ScreenMemory> memory = std::make_unique<ScreenMemory>();
    Screen screen{*memory};
    Graphics graphics{*memory};
};

TEST_F(Display, TheWorldWindowFillsTheViewportAndClipsFarLines) {
    graphics.viewport({100, 50, 200, 150});
    graphics.window({2'000'000, 2'001'000, 0, 100});
    // 250 of 1000 units is 25 pixels right of 100, and 10 of 100 units is 10 rows up from 150.
    graphics.point(2'000'250, 10, 5);
    EXPECT_EQ(graphics.pixel(125, 140), 5);
    graphics.line(-1e12, 50, 1e12, 50, 1);
    // Here y equals x, far above 100 once x reaches the window, so this line adds nothing to the
    // 101 pixels of the other.
    graphics.line(0, 0, 1e308, 1e308, 1);
    EXPECT_EQ(pixels(98, 100, 4) + pixels(199, 100, 4), "..XXXX..");
    EXPECT_EQ(lit(), 102);
}

TEST_F(Display, DashesStartAtBit15AndRunOnAlongAPolyline) {
    graphics.line(0, 0, 6, 0, 1, 0xF8F8);
    // -1800 is 0xF8F8 in 16 bits. The shared pixel at x 6 uses up one bit, not two, or the first
    // gap would be 2 wide instead of 3.
    graphics.line_to(17, 0, 1, -1800);
    EXPECT_EQ(pixels(0, 0, 19), "XXXXX...XXXXX...XX.");
}

TEST_F(Display, DrawStringsCirclesAndImages) {
    graphics.move_to(10, 10);
    graphics.draw("S4C3R2BR2NU1F1");
    EXPECT_EQ(pixels(10, 9, 6) + pixels(10, 10, 6) + pixels(10, 11, 6), "....X.XXX.X......X");
    EXPECT_EQ(graphics.pixel(10, 10), 3);

    // A pixel of the 640 x 350 screen is 48/35 as high as it is wide.
    graphics.circle(300, 200, 48, 1);
    EXPECT_EQ(pixels(348, 200, 1) + pixels(300, 165, 1), "XX");

    const auto before = memory->pixels;
    const std::array<std::string_view, 1> image{"X.XX"};
    graphics.xor_image(10, 10, image);
    EXPECT_EQ(graphics.pixel(10, 10), 2);
    graphics.xor_image(10, 10, image);
    EXPECT_EQ(memory->pixels, before);
}

TEST_F(Display, TextReplacesPixelsAndGoesWithTheViewport) {
    graphics.filled_box({0, 0, 15, 13}, 2);
    screen.print_at(1, 1, "A");
    screen.print_at(25, 1, "B");
    EXPECT_EQ(lit(), 8 * 14);
    // Row 25 starts at pixel row 24 * 14 = 336, below this viewport, so the B outlasts the
    // clearing.
    graphics.viewport({0, 0, 639, 300});
    graphics.clear_viewport();
    EXPECT_EQ(memory->as_text(), std::string(24, '\n') + "B\n");
}

TEST_F(Display, AnAdapterRefusesWhatItLacks) {
    EXPECT_EQ(error_of([&] { screen.set_mode(VideoMode::ega_low, 1); }), 0);
    memory->adapter = Adapter::ega_one_page;
    EXPECT_EQ(error_of([&] { screen.set_mode(VideoMode::ega_low, 1); }), 5);
    memory->adapter = Adapter::cga;
    EXPECT_EQ(error_of([&] { screen.set_mode(VideoMode::ega); }), 5);
}

}  // namespace
}  // namespace vorentis
