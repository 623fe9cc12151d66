/*
 * Checks the mass diagram on the screen, first through whole KLQUAN runs and then through the
 * window that mass_view works out for a line. The runs compare the screen before and after the
 * diagram, and look for the summit among the pixels.
 */
#include "programs/klquan/mass_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "programs/klcoor/klcoor.h"
#include "programs/klquan/klquan.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis {
namespace {

TEST(MassDiagram, DrawsSectionsAtTheirRunningStations) {
    // Cut up to running 400, where the stationing has jumped by 5000, and as much fill from there to 800.
    TestRoad road;
    road.equations = {{200, 5200}};
    for (const double station : {100, 200, 5200, 5300}) road.add_section(station, {level(105)});
    road.add_section(5400, {level(100)});
    for (const double station : {5500, 5600, 5700}) road.add_section(station, {level(95)});
    Workspace space;
    road.store(space);
    space.run(KLCOOR, range_keys(0, 9999));
    space.state.FUNCODE = 1;
    const std::string set_up = range_keys(0, 5800) + "type N\n";

    // Moving about in the diagram must leave no trace on the screen below it.
    const Outcome outcome =
        space.run(KLQUAN, set_up + "screen before\ntype G\nkey PGUP LEFT\ntype E\nscreen after\ntype E");
    EXPECT_EQ(outcome.screens.at("after"), outcome.screens.at("before"));

    // The keys end with the diagram still up, so its pixels can be read.
    space.run(KLQUAN, set_up + "type G");
    const auto& pixels = space.block->screen.pixels;
    // Pixels are stored row by row, so the first one of colour 14 is the topmost.
    const auto summit = std::ranges::find(pixels, 14) - pixels.begin();
    EXPECT_NEAR(summit % ScreenMemory::width, 320, 4);
    EXPECT_NEAR(summit / ScreenMemory::width, 17, 1);
}

TEST(MassDiagram, ALineWithoutLengthOrHeightStillHasAScale) {
    const WorldWindow window = klquan::mass_view({{500, 0}, {500, 0.4}}).window;
    // Spans of 0 and 0.4 both grow by 20 before the margins are added.
    EXPECT_NEAR(window.x2 - window.x1, 20 * 636.0 / 596, 1e-9);
    EXPECT_NEAR(window.y2 - window.y1, 20.4 * 412 / 372, 1e-9);
}

}  // namespace
}  // namespace vorentis
