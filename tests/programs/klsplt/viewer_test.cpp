/*
 * Tests how the KLSPLT viewer picks a section and a window, first through its helper functions and
 * then by typing into the whole program. The typed runs store a surveyed job in a workspace, name
 * the text expected on the screen, and check where the program goes next and what it saved.
 */
#include <gmock/gmock.h>

#include "programs/klsplt/browsing.h"
#include "programs/klsplt/klsplt.h"
#include "tests/support/surveyed_job.h"

namespace vorentis::klsplt {
namespace {

TEST(Viewer, GoesToTheFirstSectionAtOrBeyondAStation) {
    // An equation, 300 back = 200 ahead, makes 200 to 300 occur twice.
    const std::vector<double> stations{100, 200, 300, 200, 250, 400};
    using enum Direction;
    const struct {
        int current;
        double station;
        Direction direction;
        int expected;
    } cases[]{{0, 150, forward, 1},  {0, 250, forward, 2},  {3, 250, forward, 4},  {5, 150, forward, 1},
              {2, 9999, forward, 5}, {5, 150, backward, 0}, {5, 220, backward, 3}, {3, 50, backward, 0},
              {3, 50, forward, 0},   {0, 9999, backward, 5}};
    // The search starts from the current section, so 250 is found at index 2 from the first
    // section but at 4 from the second 200. Going forward to a station that lies behind starts
    // over: 150 from the last section gives 1. A station beyond either end gives the section at
    // that end.
    for (const auto& each : cases) {
        EXPECT_EQ(section_at_station(stations, each.current, each.station, each.direction, 0.001), each.expected)
            << each.station << " from " << each.current;
    }
}

TEST(Viewer, FitsTheVisibleSurfacesOnly) {
    const std::vector<Polyline> surfaces{{{-149, 90}, {20, 110}}, {{-500, 0}, {500, 0}}};
    const WorldWindow window = full_view(surfaces, {MODEREC{}, MODEREC{.visible = false}});
    // The window is centred on offset 0 and reaches 10 past the farthest visible point, 149 + 10.
    // Were the hidden surface counted, its 500 would set the width.
    EXPECT_DOUBLE_EQ(window.x1, -159);
    EXPECT_DOUBLE_EQ(window.x2, 159);
    EXPECT_NEAR(window.y2, 100 + 318 * 0.323624611, 1e-6);
}

TEST(Viewer, StepsBothWaysAndSavesTheModesWithTheEntryModesUntouched) {
    Workspace work;
    const Polyline ground{{-40, 102}, {40, 96}};
    store_survey(work, layered_project("P"), {{100, {ground}}, {200, {ground}, SectionKind::phantom}, {300, {ground}}});
    // The two lines start out different, so that saving into the wrong one would show.
    work.put("MOD", "1,-1,1,0,0\r\n1,-1,1,1,1\r\n");
    const Outcome outcome = work.run(KLSPLT, R"(
        key ENTER
        expect [   200.00] p
        key PGUP LEFT ENTER ENTER
        expect [   300.00]    ↑
        key END ENTER ENTER ENTER
        expect [   100.00]    ↓
        type M
        key DOWN
        type VDPEE)");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_EQ(work.get("MOD"), "1,-1,1,0,0\r\n1,-1,0,1,1\r\n");
    EXPECT_EQ(work.block->screen.mode, VideoMode::text);
}

TEST(Viewer, ShowsTheSectionsOfAProjectWhoseFreeRecordListsAreDamaged) {
    Workspace work;
    store_survey(work, layered_project(""), {{100, {{{-40, 102}, {40, 96}}}}});
    const std::string project = work.get("RDP");
    // The search starts ahead of the final line break, finds the one that ends the line before,
    // and keeps it.
    const std::string without_last_line = project.substr(0, project.rfind("\r\n", project.size() - 3) + 2);
    // The viewer never takes a record, so the list of the ground's free records may be cut short or made nonsense.
    for (const char* damaged_list : {"", "x\r\n", "99 ,2\r\n"}) {
        work.put("RDP", without_last_line + damaged_list);
        const Outcome outcome = work.run(KLSPLT, "expect [   100.00]\ntype E");
        EXPECT_EQ(outcome.next, "KLMENU") << damaged_list;
    }
}

TEST(Viewer, SaysSoWhenThereIsNothingToShow) {
    Workspace work;
    store_survey(work, layered_project(""), {});
    EXPECT_EQ(work.run(KLSPLT, "expect THERE ARE NO CROSS-SECTIONS").next, "KLMENU");
}

}  // namespace
}  // namespace vorentis::klsplt
