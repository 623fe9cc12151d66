/*
 * Runs KLDXFP on small projects and checks the coordinates it draws, layer by layer. The tests
 * store alignments, profiles, sections or ditches, then draw() runs the program and parses
 * PAP.DXF. Plan shapes keep their ground coordinates; in the profile, x follows the stations along
 * the road and y scales the elevation up from a base line at 1500. The last test stops the run
 * early and looks at the old file instead.
 */
#include "programs/kldxfp/kldxfp.h"

#include <gmock/gmock.h>

#include "lib/alignment/alignment_files.h"
#include "lib/design/element_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/frame/state_file.h"
#include "tests/support/drawings/dxf_reader.h"
#include "tests/support/drawings/roads.h"

namespace vorentis {
namespace {

using Shapes = std::vector<Spots>;

class PlanAndProfile : public testing::Test {
protected:
    // Survey and design get the same alignment here; a test that needs them to differ writes both
    // files itself.
    void put_alignment(Alignment alignment) {
        restation(alignment);
        store([&](ProjectUpdate& update) {
            write_alignment(update, KLSAG, alignment);
            write_alignment(update, KLDAG, alignment);
        });
    }

    /// 2000 long from station 230, so that the scale is 100.
    void put_straight(double start_east = 5000, double end_east = 7000) {
        put_alignment({{{start_east, 3000}, 230}, {{end_east, 3000}}});
    }

    void put_profile(const std::vector<VPIREC>& vpis) {
        store([&](ProjectUpdate& update) { write_profile(update, vpis, {}); });
    }

    void store(const std::function<void(ProjectUpdate&)>& write) {
        ProjectUpdate update(space.files);
        write(update);
        update.commit();
    }

    DxfDrawing draw() {
        // A host run ends at DOS and any other at the menu, so the run mode must be set before
        // this call.
        EXPECT_EQ(space.run(KLDXFP).next, space.state.host_run() ? "DOS" : "KLMENU");
        return read_drawing(space, "PAP");
    }

    Workspace space;
};

TEST_F(PlanAndProfile, ThePlanHasItsCurvesSpiralsAndRightOfWay) {
    put_alignment({{{0, 0}},
                   {.point = {1000, 0}, .radius = 200},
                   {.point = {1000, -800}, .radius = 200, .spiral_in = 80, .spiral_out = 80},
                   {{1600, -800}},
                   {{2000, -700}}});
    store([](ProjectUpdate& update) {
        // The point without its flag splits the left side, and the one at 200 then stands alone
        // and draws nothing. The origin shifts the rest: 20 - 70 = -50.
        write_right_of_way_plan(update, {.origin_easting = 10,
                                         .origin_northing = 20,
                                         .left = {{0, 0, true}, {100, 0, true}, {}, {200, 0, true}},
                                         .right = {{0, -70, true}, {100, -70, true}}});
    });
    const DxfDrawing drawing = draw();

    const std::vector<DxfEntity> arcs = drawing.all("ARC", "DALIGN");
    ASSERT_EQ(arcs.size(), 2);
    // DXF arcs run anticlockwise. This 90-degree turn of radius 200 has tangents 200 long, so the
    // road enters at (800, 0) and leaves at (1000, -200).
    EXPECT_EQ(arcs[0].points, (Spots{{1000, -200}, {800, 0}})) << "a right turn runs from its end to its start";
    // The clothoid of 80 into radius 200 ends at X 79.6806, Y 5.3181, and its tangent is 241.2781 long.
    EXPECT_EQ(arcs[1].points, (Spots{{1005.3181, -638.4025}, {1161.5975, -794.6819}}));
    const Shapes lines = drawing.shapes("LINE", "DALIGN");
    EXPECT_THAT(lines, testing::Contains(Spots{{1000, -200}, {1000, -558.7219}}));
    for (const Spot end : arcs[1].points) EXPECT_THAT(lines, testing::Contains(testing::ElementsAre(testing::_, end)));
    EXPECT_EQ(drawing.shapes("LINE", "SALIGN"), lines);
    EXPECT_EQ(drawing.shapes("LINE", "DTANGENTS").at(1), (Spots{{1000, 0}, {1000, -200}}));
    EXPECT_EQ(drawing.shapes("LINE", "RTOFWAY"), (Shapes{{{10, 20}, {110, 20}}, {{10, -50}, {110, -50}}}));
    EXPECT_EQ(drawing.places_of("24+00", "DNOTES").size(), 1) << "without a profile the alignment is labelled";

    // Numbers as doubles print, and the template's own header values as they stand.
    const std::string file = space.disk.read(space.files.path("PAP", ".DXF"));
    for (const char* lines : {"\r\n 10 \r\n 1005.318114618496 \r\n", "$SNAPUNIT\r\n10\r\n100.0\r\n20\r\n100.0\r\n",
                              "$GRIDUNIT\r\n10\r\n100.0\r\n", "$TEXTSIZE\r\n40\r\n1.0\r\n"}) {
        EXPECT_NE(file.find(lines), std::string::npos) << lines;
    }
}

TEST_F(PlanAndProfile, ProfilesLabelsAndEquationsShareOneStationAxis) {
    put_straight();
    put_equations(space, {{1050, 2020}});
    put_sections(space, {}, {500, 1050, 2020, 2470}, fill_section);
    // The equation does not shorten or stretch the profile: 1000 to 2000 counts as 1000 long, so
    // the grades are 0.04 and -0.02.
    put_profile({{500, 790}, {1000, 810, 210}, {2000, 790}});
    const DxfDrawing drawing = draw();

    // Station 200 lies on a grid line. The grid starts at elevation 775, with 5 to the square.
    EXPECT_EQ(drawing.shapes("INSERT", "0"), (Shapes{{{4295, 2500}}}));
    EXPECT_EQ(drawing.places_of("2+00", "DNOTES"), (Spots{{4970, 1475}}));
    EXPECT_EQ(drawing.places_of("5+00", "DNOTES"), (Spots{{5270, 1475}}));
    EXPECT_EQ(drawing.places_of("21+00", "DNOTES"), (Spots{{5900, 1475}}));
    // The equation jumps from 1050 to 2020, so station 1100 does not exist, while 2100 lies 80
    // past the jump at 5820 + 80.
    EXPECT_EQ(drawing.places_of("11+00", "DNOTES"), Spots{});
    EXPECT_EQ(drawing.places_of("790", "VNOTES"), (Spots{{4360, 1810}, {7635, 1810}}));
    // Stations 1050 and 2020 are one place, 5000 + 1050 - 230 = 5820, so that point appears twice.
    EXPECT_EQ(drawing.shapes("POLYLINE", "EALIGN"), (Shapes{{{5270, 2020}, {5820, 2020}, {5820, 2020}, {6270, 2020}}}));

    const Spots grade = drawing.shapes("POLYLINE", "VALIGN").at(0);
    // Twelve points fit steps of 25 along the curve: the profile's start, the curve's start at
    // 5665, eight steps to 5865, its end at 5875, and the last VPI.
    ASSERT_EQ(grade.size(), 12);
    EXPECT_EQ(grade[0], (Spot{5270, 1800}));
    // The curve of 210 starts 105 before station 1000, at elevation 805.8. After 100 the first
    // grade has added 4, and the curve takes off 0.06 / (2 * 210) * 100 * 100.
    EXPECT_EQ(grade[5], (Spot{5765, 1500 + 20 * (805.8 + 4 - 0.06 / 420 * 10000 - 775)}));
    EXPECT_EQ(grade[10], (Spot{5875, 2158})) << "the curve runs to its end";
    EXPECT_EQ(drawing.shapes("LINE", "VTANGENTS").at(0), (Spots{{5665, 2116}, {5770, 2200}}));
}

TEST_F(PlanAndProfile, TheSurveysStationingStepsTheGridThatTheDesignStationsAreLabelledOn) {
    // Both 2000 long, 100 to the square. The survey starts at 1000, a round station, so the design's labels run on
    // from its own start at 1050, a square apart, each a whole number of squares from the sheet's first grid line.
    struct Case {
        double start_east, end_east;
        double sheet_x;
        double x_10_50, x_12_50;
    };
    // Eastward: 600 of margin, rounded to the square, and 75 to the grid: 5000 - 600 - 75. Westward the sheet's
    // right edge lies at 7000 + 600 + 75 = 7675, and the sheet is 33.5 squares wide.
    for (const Case& road : {Case{5000, 7000, 4325, 5000, 5200}, Case{7000, 5000, 4325, 7000, 6800}}) {
        Alignment survey{{{road.start_east, 3000}, 1000}, {{road.end_east, 3000}}};
        Alignment design{{{road.start_east, 3000}, 1050}, {{road.end_east, 3000}}};
        restation(survey);
        restation(design);
        // Both cases share one workspace, so each pass has to overwrite both alignments.
        store([&](ProjectUpdate& update) {
            write_alignment(update, KLSAG, survey);
            write_alignment(update, KLDAG, design);
        });
        const DxfDrawing drawing = draw();
        EXPECT_EQ(drawing.shapes("INSERT", "0"), (Shapes{{{road.sheet_x, 2500}}}));
        EXPECT_EQ(drawing.places_of("10+50", "DNOTES"), (Spots{{road.x_10_50, 1475}}));
        EXPECT_EQ(drawing.places_of("12+50", "DNOTES"), (Spots{{road.x_12_50, 1475}}));
        EXPECT_EQ(drawing.places_of("30+50", "DNOTES").size(), 1) << "the last one, at the design's end";
        // Labels taken from the survey's stations would show these two.
        EXPECT_EQ(drawing.places_of("10+00", "DNOTES"), Spots{});
        EXPECT_EQ(drawing.places_of("12+00", "DNOTES"), Spots{});
    }
}

TEST_F(PlanAndProfile, AWestwardMetricRoadIsProfiledFromTheRightInAHostRunToo) {
    set_units(space.state, false);
    space.state.RUNMODE = 1;
    space.disk.write(KLCOMVAR, state_line(space.state));
    put_straight(7000, 5000);
    put_sections(space, {}, {1000, 1200}, fill_section);
    const DxfDrawing drawing = draw();
    // Station 200 lies at 7030, so the right edge is 7030 + 600 + 75 = 7705, and a sheet of 3350
    // starts at 4355.
    EXPECT_EQ(drawing.shapes("INSERT", "0"), (Shapes{{{4355, 2500}}}));
    EXPECT_EQ(drawing.shapes("POLYLINE", "EALIGN"), (Shapes{{{6230, 2000}, {6030, 2000}}}));
    // Going west, x falls as stations rise: 7000 - (1200 - 230) = 6030. The metric label has three
    // digits after the plus.
    EXPECT_EQ(drawing.places_of("1+200", "DNOTES"), (Spots{{6030, 1475}}));
    EXPECT_EQ(drawing.places_of("801", "ENOTES").size(), 2);
}

TEST_F(PlanAndProfile, AStepInTheGradeAndGapsInADitchLeaveNoStrayLines) {
    put_straight();
    put_profile({{230, 100}, {730, 100, 200}, {730, 110, 200}, {1230, 110}});
    const DPIREC gap = DPIREC::uncontrolled();
    store([&](ProjectUpdate& update) {
        write_ditches(update,
                      {{gap, {330, 101}, {430, 102}, gap, gap, {530, 103}, {630, 104}, gap}, {gap, {330, 101}}});
    });
    const DxfDrawing drawing = draw();
    // The two VPIs at 730 make a vertical line at x 5500, and their curve lengths of 200 add no
    // points.
    EXPECT_EQ(drawing.shapes("POLYLINE", "VALIGN"), (Shapes{{{5000, 1500}, {5500, 1500}, {5500, 2500}, {6000, 2500}}}));
    EXPECT_EQ(drawing.shapes("POLYLINE", "LEFTDITCH"),
              (Shapes{{{5100, 1600}, {5200, 1700}}, {{5300, 1800}, {5400, 1900}}}));
    // A single controlled point makes no line.
    EXPECT_EQ(drawing.shapes("POLYLINE", "RIGHTDITCH"), Shapes{});
}

TEST_F(PlanAndProfile, TheOldDrawingOutlivesARunThatCannotFinish) {
    put_straight();
    const std::string path = space.files.path("PAP", ".DXF");
    space.disk.write(path, "OLD");
    // Station 2020, just past the equation, has no section here; the same equation is drawn above
    // with one there.
    put_sections(space, {}, {500, 1050, 2470}, fill_section);
    put_equations(space, {{1050, 2020}});
    EXPECT_EQ(space.run(KLDXFP, "expect YOU MUST HAVE A CROSS-SECTION AT THE STATION BACK\nkey SPACE").next, "KLMENU");

    put_equations(space, {});
    // With the equation gone, the run gets as far as needing KLPP.DXF.
    space.disk.remove("KLPP.DXF");
    EXPECT_EQ(space.run(KLDXFP).next, "KLEROR");
    EXPECT_EQ(std::pair(space.state.ERRNUM, space.state.FUNCODE), std::pair(53, 21));
    // One check covers both runs, since neither may touch the old drawing before it can finish a
    // new one.
    EXPECT_EQ(space.disk.read(path), "OLD");
}

}  // namespace
}  // namespace vorentis
