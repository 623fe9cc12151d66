/*
 * Drives the ditch editor with scripted keys and checks the stored DPI file, the captured screens
 * and the plot. The first line of DPI counts the points on the left and on the right, and a point
 * of station 0 and elevation 1000000 stands for an uncontrolled stretch.
 */
#include "programs/kldtch/kldtch.h"

#include <gmock/gmock.h>

#include "lib/design/element_files.h"
#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

class DitchEditor : public testing::Test, protected Workspace {};

TEST_F(DitchEditor, EditsBetweenControlledAndUncontrolled) {
    put("DEQ", "1\r\n500,600\r\n");
    put("DPI", "0,3\r\n100,95\r\n0,1000000\r\n900,97\r\n");
    run(KLDTCH, typing("D,S,U") + "expect 1         ----  UNCONTROLLED  ----\nkey DOWN" + typing(",700,,U96,") +
                    "key DOWN" + typing(",,UE"));
    // The station typed as 700 lies past the equation and is stored as 700 - 600 + 500 = 600. The
    // first point has become uncontrolled and the second controlled, so the count of 3 stays.
    EXPECT_EQ(get("DPI"), "0,3\r\n0,1000000\r\n600,96\r\n900,97\r\n");
}

TEST_F(DitchEditor, AppendingStopsAtTheLimit) {
    const Outcome outcome =
        run(KLDTCH, typing("A" + std::string(99, 'U')) + "screen full\ntype A\nexpect THE LIMIT OF 99 DPI'S\ntype E");
    EXPECT_THAT(screen_row(outcome.screens.at("full"), 23), testing::HasSubstr("► 99"));
    EXPECT_EQ(read_ditches(files).left.size(), 99U);
}

TEST_F(DitchEditor, DeletingTheLastDpiDeletesTheFile) {
    put("DPI", "2,0\r\n100,95\r\n200,96\r\n");
    run(KLDTCH, "type D\nkey END" + typing("DYE"));
    EXPECT_EQ(get("DPI"), "1,0\r\n100,95\r\n");
    run(KLDTCH, typing("DDYGEE"));
    EXPECT_TRUE(data_files().empty());
}

TEST_F(DitchEditor, TheMarkStandsOnTheHeadingOfAnEmptySideAndOnTheDpiToBeDeleted) {
    put("DPI", "0,2\r\n100,95\r\n200,96\r\n");
    const Outcome outcome = run(KLDTCH, "screen empty\ntype S\ntype D\nkey DOWN\ntype D\nscreen asked\ntype NE");
    EXPECT_THAT(screen_row(outcome.screens.at("empty"), 3), testing::HasSubstr("►DPI #"));
    EXPECT_THAT(screen_row(outcome.screens.at("asked"), 7), testing::HasSubstr("►  2"));
    EXPECT_THAT(screen_row(outcome.screens.at("asked"), 25), testing::HasSubstr("DELETE (Y/N)"));
}

TEST_F(DitchEditor, DrawsNoLineThroughAnUncontrolledStretch) {
    put("DPI", "5,0\r\n0,95\r\n100,95\r\n0,1000000\r\n500,95\r\n600,95\r\n");
    int ditch_pixels = 0;
    run_dialogue(
        [&](Frame& frame) {
            // The script ends with the plot still showing, so the pixels are counted as the
            // hang-up passes through, before the screen can change. Two lines of 100 feet give
            // about 200; a line across the gap would add some 400.
            try {
                KLDTCH.work(frame);
            } catch (const HangUp&) {
                ditch_pixels = std::ranges::count(block->screen.pixels, 14);
            }
        },
        "type G");
    EXPECT_NEAR(ditch_pixels, 200, 10);  // the full view gives a foot a pixel
}

}  // namespace
}  // namespace vorentis
