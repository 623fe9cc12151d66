/*
 * Checks the parts that graphic views are built from: the window that keys move, the grid laid
 * over it, the command bar below it and the canvas that switches the display. Window and grid are
 * checked as plain calculations. The bar, the canvas and the logos are drawn on a Workspace's
 * screen for several display adapters, and the tests then read cells, palette and pixels back.
 */
#include <gmock/gmock.h>

#include <set>

#include "lib/graphics/grid.h"
#include "lib/graphics/menu_bar.h"
#include "lib/graphics/view.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::ElementsAre;

TEST(ViewKeys, PanAndZoomWithinTheLimits) {
    const WorldWindow start{0, 240, 0, 48};
    const struct {
        WorldWindow from;
        Key key;
        WorldWindow to;
    } cases[]{
        {start, keys::left, {-24, 216, 0, 48}},
        {start, keys::up, {0, 240, 4.8, 52.8}},
        {start, keys::page_up, {30, 210, 6, 42}},
        {start, keys::page_down, {-40, 280, -8, 56}},
        {start, keys::ctrl_page_up, {0, 240, 6, 42}},
        {{5, 15, 5, 15}, '*', start},
        {{0, 7, 0, 100}, keys::page_up, {0, 7, 0, 100}},
        {{0, 100, 0, 3.5}, keys::page_up, {0, 100, 0, 3.5}},
        {{0, 30000, 0, 10}, keys::right, {0, 30000, 0, 10}},
        {{0, 30000, 0, 10}, keys::page_down, {0, 30000, 0, 10}},
        {{0, 40000, 0, 10}, keys::left, {-4000, 36000, 0, 10}},
    };
    for (const auto& [from, key, to] : cases) {
        View view{section_view_limit, start, from};
        // The result tells whether the window changed, so a key that is refused at a limit gives
        // false.
        EXPECT_EQ(GVIEW(view, key), from != to) << key;
        const WorldWindow& got = view.window;
        // Tenths such as 4.8 have no exact binary form, hence the small tolerance.
        EXPECT_THAT((std::vector{got.x1, got.x2, got.y1, got.y2}),
                    testing::Pointwise(testing::DoubleNear(1e-9), {to.x1, to.x2, to.y1, to.y2}))
            << key;
    }
}

TEST(Grid, TakesTheSmallestRoundStepThatIsNotCrowded) {
    const auto step = [](double width, const GridRule& rule) { return PLOTSCAL({0, width, 0, 1}, rule).x_step; };
    // A width of 64 takes 12.8 steps of 5, which is still allowed; 70 would take 14, so the step
    // grows to 6.
    EXPECT_EQ(step(64, section_grid), 5);
    EXPECT_EQ(step(70, section_grid), 6);
    EXPECT_EQ(step(1067, plan_grid), 100);
    EXPECT_EQ(step(150000, section_grid), 10000);
    EXPECT_EQ(step(150000, plan_grid), 20000);

    // The plan's lines stay inside the window, while the section's go on to the next round value
    // beyond each edge: -30 below -26 and 50 above 48.
    EXPECT_THAT(PLOTSCAL({0, 1, -26, 48}, plan_grid).ys, ElementsAre(-20, -10, 0, 10, 20, 30, 40));
    EXPECT_THAT(PLOTSCAL({0, 1, -26, 48}, section_grid).ys, ElementsAre(-30, -20, -10, 0, 10, 20, 30, 40, 50));
    EXPECT_THAT(PLOTSCAL({-1e30, 1e30, 0, 1}, section_grid).xs, ElementsAre())
        << "a damaged file must not hang the view";
}

TEST(MenuBar, SpreadsTheCommandsAndMarksTheirKeys) {
    Workspace work;
    const Outcome text = work.run_dialogue([](Frame& frame) { MENUBAR(frame, "ADD,EQUATIONS,DELETE,END"); });
    EXPECT_EQ(screen_row(text.screen, 25),
              blanks(6) + "ADD" + blanks(16) + "EQUATIONS" + blanks(16) + "DELETE" + blanks(15) + "END");
    std::string blinking;
    for (int column = 1; column <= screen_columns; ++column) {
        // Attribute 128 + 15 is blinking bright white, which marks the key of each command.
        // EQUATIONS is marked at its Q, because E belongs to END.
        if (const Cell cell = work.block->screen.at(25, column); cell.attribute == 128 + 15) blinking += cell.character;
    }
    EXPECT_EQ(blinking, "AQDE");

    work.block->screen.adapter = Adapter::cga;
    const Outcome graphic = work.run_dialogue([](Frame& frame) {
        const Canvas canvas(frame);
        MENUBAR(frame, "ZOOM,END", BarWidth::full);
        // The wait comes while the canvas still exists, so the bar is seen in graphic mode, where
        // brackets mark the keys instead of blinking.
        frame.keyboard.wait();
    });
    EXPECT_EQ(screen_row(graphic.screen, 25), " (Z)OOM          (E)ND");
}

TEST(Canvas, FindsEachDisplayAndGivesTheTextScreenBack) {
    for (const Adapter adapter : {Adapter::ega_two_pages, Adapter::ega_one_page, Adapter::cga}) {
        Workspace work;
        work.block->screen.adapter = adapter;
        std::vector<double> left_edges;
        const auto dialogue = [&](Frame& frame) {
            frame.TITLEBLK();
            // Taken after the title is drawn and before the graphic starts, this copy is what the
            // text screen must return to.
            const auto before = work.block->screen.cells;
            View view{.window = {0, 100, 0, 50}};
            show_graphic(frame, view, [&](Canvas& canvas, const WorldWindow& window) {
                EXPECT_EQ(canvas.display(), adapter);
                left_edges.push_back(window.x1);
                // Whatever the display, the "E" of the label is white.
                const ScreenMemory& screen = work.block->screen;
                // The low four bits of the attribute are the text colour, drawable() turns it into
                // one that this display can show, and palette value 63 has all six EGA colour bits
                // set.
                EXPECT_EQ(screen.palette[screen.drawable(screen.at(24, 5).attribute & 15)], 63);
            });
            EXPECT_EQ(work.block->screen.cells, before);
            EXPECT_EQ(frame.colours().highlight, 15);
        };
        work.run_dialogue(dialogue, "expect ND GRAPHIC\nkey RIGHT SPACE\ntype E");
        // The view is drawn twice: at its start and after RIGHT, which pans by a tenth of 100.
        EXPECT_THAT(left_edges, ElementsAre(0, 10));
    }
}

TEST(Canvas, EachLogoStaysOnItsPlate) {
    std::set<int> amounts_of_ink;
    for (const char* word : {"VORENTIS", "MALDOREX", "KESTRAVO"}) {
        for (const Adapter adapter : {Adapter::ega_two_pages, Adapter::cga}) {
            Workspace work;
            work.block->screen.adapter = adapter;
            work.run_dialogue([&](Frame& frame) {
                // The word must be set before the canvas is made, because the plate is examined
                // straight after that.
                frame.titles.product_word = word;
                const Canvas canvas(frame, section_editor_layout);
                const ScreenArea& area = section_editor_layout.logo_plate;
                const PixelBox plate = adapter == Adapter::cga ? area.cga : area.ega;
                int ink = 0;
                for (int y = plate.top; y <= plate.bottom; ++y) {
                    for (int x = plate.left; x <= plate.right; ++x) {
                        if (frame.machine.graphics.pixel(x, y) != 0) continue;
                        ++ink;
                        // The letters are the pixels of colour 0; none may touch the outermost
                        // rows and columns of the plate.
                        EXPECT_TRUE(x > plate.left && x < plate.right && y > plate.top && y < plate.bottom) << word;
                    }
                }
                amounts_of_ink.insert(ink);
            });
        }
    }
    // Three words on two displays must give six different counts, so a word that was not drawn, or
    // was drawn as another, would be noticed.
    EXPECT_EQ(amounts_of_ink.size(), 6);
}

}  // namespace
}  // namespace vorentis
