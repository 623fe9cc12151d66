/*
 * Types whole templates through guided entry, from the centre outward and surface by surface, and
 * checks the stored result. One test passes its template on to KLCOOR to show that the design
 * built from it has the typed shape. Others cover undo, refused input, quitting, and a disk that
 * fails while saving. Unless the left side is typed by hand, it comes out as the mirror image of
 * the right.
 */
#include "lib/frame/state_file.h"
#include "programs/klcoor/klcoor.h"
#include "tests/programs/klcoor/matchers.h"
#include "tests/programs/kltemp/template_project.h"

namespace vorentis::kltemp {
namespace {

constexpr auto cut = Detail::cut;
constexpr auto fill = Detail::fill;
constexpr auto left = Side::left;
constexpr auto right = Side::right;

TEST(GuidedEntry, ThreeSurfacesWithADitchAndEveryKindOfSlopeMirrored) {
    // The same keys must give the same template whatever the display adapter.
    for (const Adapter adapter : {Adapter::cga, Adapter::ega_one_page, Adapter::ega_two_pages}) {
        TemplateProject project({"CLAY", "ROCK"}, {"PAVEMENT", "BASE", "SUBGRADE", "OVERBREAK"});
        project.block->screen.adapter = adapter;
        project.edit(highway_keys + "expect DETAIL:  FILL\nexpect SURFACE: SUBGRADE\ntype E");

        const TEMPLATE design = project.stored(1);
        EXPECT_EQ(project.get("TMP"), "1\r\n1,\"HIGHWAY\"\r\n");
        EXPECT_EQ(text_of(design.surfaces[0][cut][right]), "0,0,1 12,-.24,2");
        EXPECT_EQ(text_of(design.surfaces[1][cut][right]), "0,-.5,1 12,-.74,0 12,-.24,2 18,-.48,0 24,-1.98,0");
        EXPECT_EQ(text_of(design.surfaces[2][cut][right]), "0,-1.5,1 24,-1.98,0 30,-3.48,3 34,-3.48,4");
        EXPECT_EQ(design.surfaces[1][fill], design.surfaces[1][cut]);
        EXPECT_EQ(text_of(design.surfaces[2][fill][right]), "0,-1.5,1 24,-1.98,0 26,-2.48,0");
        for (const auto& surface : design.surfaces) {
            for (Detail detail : both_details) EXPECT_EQ(surface[detail], mirrored(surface[detail][right]));
        }
        for (Side side : both_sides) {
            // A slope of 1/4 to 1 rises 4 for each 1 outward and is stored as an angle, atan 4.
            EXPECT_THAT(design.special_slopes[side], testing::ElementsAre(testing::DoubleNear(std::atan(4), 1e-6)));
            EXPECT_EQ(text_of(design.side_slopes[cut][side]), "4.0@4 2.0@8 1.0@10000");
            EXPECT_EQ(text_of(design.side_slopes[fill][side]), "-4.0@10000 -2.0@11000");
        }
        EXPECT_EQ(design.overbreak, 1.5);
    }
}

TEST(GuidedEntry, TheDesignProcessorBuildsWhatWasTyped) {
    TemplateProject project({"CLAY", "ROCK"}, {"PAVEMENT", "BASE", "SUBGRADE", "OVERBREAK"});
    project.edit(highway_keys + "type E");
    TestRoad road({{"EARTH"}, {"CLAY"}, {"ROCK"}}, {"PAVEMENT", "BASE", "SUBGRADE", "OVERBREAK"});
    // The road's own templates are cleared so that the typed one is used.
    road.templates.clear();
    road.add_section(100, {level(106), level(104), level(99)});
    road.add_section(200, {level(90), level(88), level(83)});
    road.store(project);
    ASSERT_EQ(project.run(KLCOOR, range_keys(0, 999)).next, "KLMENU");

    const auto right_half = [&](int section) {
        Polyline subgrade = stored_points(project, section, road.project.design_surface(3));
        // The stored surface runs across both sides; the points left of the centre are dropped.
        std::erase_if(subgrade, [](const SectionPoint& point) { return point.offset < 0; });
        return subgrade;
    };
    // Out of the rock at 1/4 to 1; the 7 feet above it are too deep for 4 to 1, and take 2 to 1.
    EXPECT_THAT(right_half(0),
                RunsThrough({{0, 98.5}, {24, 98.02}, {30, 96.52}, {34, 96.52}, {34.62, 99}, {48.62, 106}}));
    // The fill starts at 26, 97.52 and falls 7.52 to the ground at 90. At 4 to 1 that takes 30.08,
    // which ends it at 56.08.
    EXPECT_THAT(right_half(1), RunsThrough({{0, 98.5}, {24, 98.02}, {26, 97.52}, {56.08, 90}}));
}

TEST(GuidedEntry, TheLeftSideByHandWithSlopesMeasuredOutward) {
    TemplateProject project({}, {"PAVEMENT", "SUBGRADE"});
    project.edit(typing("A0,RAMP,0,10,-1,3,S,2,N1,C") + "key RIGHT" + typing("10,FS,-3,N") +
                 // Offset and H/V, then height and %S.
                 "key LEFT" + typing("-10,") + "key DOWN" + typing("2,,") + "key DOWN LEFT" + typing("-1,") +
                 "key DOWN RIGHT" + typing("-50,3,") + typing("S,1,N") + typing("-5,0,,E") + "expect FILL" +
                 typing("FS,0,E"));

    const TEMPLATE design = project.stored(0);
    EXPECT_EQ(text_of(design.surfaces[0][cut][right]), "0,0,1 5,-.5,0");
    EXPECT_EQ(text_of(design.surfaces[1][cut][right]), "0,-1,1 5,-.5,0 10,-1,3");
    // Offset -10 with an H/V of 2 rises 5, because the slope counts outward and not along the
    // axis. From there the fall of 6 to height -1 at -50 % takes 12 more, to -22.
    EXPECT_EQ(text_of(design.surfaces[0][cut][left]), "0,0,1 -10,5,0 -22,-1,3");
    EXPECT_EQ(text_of(design.surfaces[1][cut][left]), "0,-1,1 -22,-1,3");
    EXPECT_EQ(text_of(design.side_slopes[cut][left]), "1.0@0");
    // A fill slope of 0 to 1 is a vertical drop, an angle of minus 90 degrees.
    EXPECT_NEAR(design.side_slopes[fill][left][0].angle, -std::acos(0), 1e-6);
}

TEST(GuidedEntry, UndoGoesBackAsFarAsTheCentrePointInMetres) {
    TemplateProject project({}, {"GRADE"});
    set_units(project.state, false);
    // The first two U take back the point and then the depth, so the centre is asked for again.
    // The later U takes back only the point 9,9, and the next point is measured from 3.6,-.197
    // once more: 2,-.5 gives 5.6,-.697.
    project.edit(typing("A5,LANE,9,1,1,,UU") + "expect ENTER DEPTH AT CENTERLINE" +
                 typing(".125,3.6,-.072,,9,9,,U2,-.5,3,") + typing("S,2,FS,-2,,E"));
    EXPECT_EQ(text_of(project.stored(5).surfaces[0][cut][right]), "0,-.125,1 3.6,-.197,0 5.6,-.697,3");
    EXPECT_EQ(text_of(project.stored(5).surfaces[0][fill][left]), "0,-.125,1 -3.6,-.197,0");
}

TEST(GuidedEntry, WhatCannotBeBuiltIsAskedAgain) {
    TemplateProject project({}, {"PAVEMENT", "SUBGRADE"});
    std::string fourteen_points;
    // With the centre, these fourteen points fill the first surface to its limit. They lie level
    // at -1, one apart.
    for (int point = 0; point < 14; ++point) fourteen_points += "1,0,3,";
    project.edit(typing("A1,X,1," + fourteen_points + "1,0,") + "expect YOU HAVE REACHED THE LIMIT OF 15  POINTS" +
                 typing("S,2,N1,") + "expect ↑" + typing("2,.2,") +
                 // No height follows from an offset and a vertical line.
                 "key DOWN LEFT" + typing("0,") + "key UP" + typing("-2,,E") + "expect INVALID ENDING POINT" +
                 typing("C-1,") + "expect INVALID CLOSING SLOPE" + typing("0,") + "expect LIMIT OF 15  POINTS" +
                 typing("C") + "key ESC" + typing("UC4,FS,-2,,E"));
    // From 2 down at the centre, the closing slope of 4 to 1 rises 1 and meets the pavement at 4.
    // The line then runs on through the pavement's points from 5 outward, which is why only its
    // start is compared.
    EXPECT_THAT(text_of(project.stored(1).surfaces[1][cut][right]), testing::StartsWith("0,-2,1 4,-1,3 5,-1,3"));
}

TEST(GuidedEntry, QuitLeavesNoTemplateButKeepsTheDisplayModes) {
    TemplateProject project({}, {"GRADE"});
    // The first Q is answered with the default N and entry goes on; the second is confirmed.
    project.edit(typing("A1,X,Q") + "expect QUIT WITHOUT SAVING? (Y/N) [N]" + typing(",0,M") + typing("VE5,0,,S,QY"));
    EXPECT_FALSE(project.files.exists("TMP") || project.files.exists("T01"));
    // Hiding a surface is a display setting and is saved although the template is dropped.
    EXPECT_FALSE(read_modes(project.files, project.project)[1].visible);
}

TEST(GuidedEntry, AFailingDiskSavesAllOrNothing) {
    TemplateProject project({}, {"GRADE"});
    // The count must be above 0, or no change to the disk would have been made to fail.
    EXPECT_GT(project.fail_each_change([&] { return project.run(KLTEMP, typing("A1,X,0,5,0,3,S,2,FS,-2,,E")); }), 0);
}

}  // namespace
}  // namespace vorentis::kltemp
