/*
 * Runs KLPLT2 on small stored roads and reads the DXF sheets back, comparing shapes, texts and
 * layers with places worked out by hand. DxfSheets supplies the steps in their needed order:
 * put_road() stores the sections first, because the plot settings are made for the project this
 * returns, and then lets the test change the settings. Sheets are told apart by a three-digit
 * number in the file name, which has_sheet() uses to show that no further sheet was begun.
 */
#include "programs/klplt2/klplt2.h"

#include <gmock/gmock.h>

#include "lib/frame/state_file.h"
#include "tests/support/drawings/dxf_reader.h"
#include "tests/support/drawings/roads.h"

namespace vorentis {
namespace {

using testing::HasSubstr;
using testing::Not;
using Shapes = std::vector<Spots>;

std::vector<Polyline> with_overbreak(double station) {
    std::vector<Polyline> surfaces = fill_section(station);
    surfaces.push_back({{-30, 800}, {-20, 805}, {20, 805}, {30, 800}});
    return surfaces;
}

class DxfSheets : public testing::Test {
protected:
    void put_road(const std::function<void(PLOTPARM&)>& change) {
        const Project project =
            put_sections(space, {"TOP OF A.C.", "OVERBREAK"}, {1234.56, 1300, 1400}, with_overbreak);
        put_plot_settings(space, project, change);
    }
    bool has_sheet(const std::string& number) { return space.disk.exists(space.files.path(number, ".DXF")); }

    Workspace space;
};

TEST_F(DxfSheets, EverySurfaceAndLabelIsOnItsLayerAndInItsPlace) {
    put_road([](PLOTPARM& settings) {
        settings.column_width = 14;
        settings.column_height = 7;
        settings.column_spacing = 2;
        // Surface 0 is deselected, yet the ground and both design surfaces are all expected on the
        // sheet below.
        settings.surfaces[0].selected = false;
    });
    space.put("MOD", "10,-1,1,0,0\r\n3,-1,1,0,0\r\n15,-1,1,0,0\r\n");
    const Outcome outcome = space.run(KLPLT2, "expect CROSS-SECTIONS TO DXF\ntype B");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_THAT(outcome.screen, HasSubstr(R"(CREATING PAGE # 2 IN C:\DATA\KL002ABC.DXF)"));
    EXPECT_THAT(space.get("PLT"), HasSubstr("\r\n0,\"1\",\"0\""));

    const DxfDrawing sheet = read_drawing(space, "001");
    // Two columns of 14, each with a spacing of 2, make the width of 32. One inch is 10 feet of
    // offset or 5 of elevation, so with the centre line at 7 the overbreak's point at offset 20,
    // elevation 805 lands at 9, 4.
    EXPECT_EQ(sheet.shapes("POLYLINE", "FRAME"), (Shapes{{{0, 0}, {32, 0}, {32, 7}, {0, 7}, {0, 0}}}));
    EXPECT_EQ(sheet.shapes("POLYLINE", "ORIG_SURFACE"), (Shapes{{{1, 2.6}, {13, 3.8}}, {{17, 2.6}, {29, 3.8}}}));
    EXPECT_EQ(sheet.shapes("POLYLINE", "DESIGN_TOP_OF_A_C_").at(0).at(2), (Spot{7, 4.25}));
    EXPECT_EQ(sheet.shapes("POLYLINE", "DESIGN_OVERBREAK").at(1), (Spots{{9, 4}, {10, 3}}));
    // For a LAYER the size holds the colour. The 10 and 15 stored in MOD arrive as 3 and 13, so
    // the numbers are translated and not copied.
    EXPECT_EQ(sheet.all("LAYER", "ORIG_SURFACE").at(0).size, 3);
    EXPECT_EQ(sheet.all("LAYER", "DESIGN_OVERBREAK").at(0).size, 13);
    EXPECT_EQ(sheet.shapes("LINE", "OFFSETS").at(0), (Spots{{7, 6.68}, {7, 0.32}}));
    EXPECT_EQ(sheet.shapes("CIRCLE", "CIRCLES"), (Shapes{{{13.5, 3}}, {{0.5, 3}}, {{29.5, 3}}, {{16.5, 3}}}));
    // Station 1234.56 is lettered in two parts, and 34.56 is the part after the hundreds; on the
    // second sheet 14 is the hundreds of station 1400.
    EXPECT_EQ(sheet.places_of("34.56", "STATIONS"), (Spots{{13.5, 2.71}, {0.5, 2.71}}));
    EXPECT_EQ(sheet.places_of("805", "ELEVATIONS"), (Spots{{1.15, 4.025}, {17.15, 4.025}}));
    EXPECT_EQ(sheet.places_of(" 806.25", "CL_ELEVATIONS"), (Spots{{7, 4.3}, {23, 4.3}}));
    EXPECT_THAT(sheet.places_of("60", "OFFSETS"), testing::IsSupersetOf(Spots{{1, 0.1}, {13, 6.75}}));
    EXPECT_EQ(read_drawing(space, "002").places_of("14", "STATIONS").size(), 2);
    EXPECT_FALSE(has_sheet("003"));
}

TEST_F(DxfSheets, AWideSectionIsCutOffAtItsColumnAsOnAPlotter) {
    put_plot_settings(space, put_sections(space, {}, {1000, 1300}, wide_ground), narrow_columns);
    space.run(KLPLT2, "type B");
    // The line ends 7 to either side of the centre at 8, and the second column repeats it 16
    // further right.
    EXPECT_EQ(read_drawing(space, "001").shapes("POLYLINE", "ORIG_SURFACE"),
              (Shapes{{{1, 3.13}, {8, 3.2}, {15, 3.375}}, {{17, 3.13}, {24, 3.2}, {31, 3.375}}}));
}

TEST_F(DxfSheets, AMetricPortraitSheetIsInCentimetresWithItsColumnsOneAboveTheOther) {
    set_units(space.state, false);
    put_road([](PLOTPARM& settings) {
        settings.portrait = true;
        settings.horizontal_scale = 5;
        settings.vertical_scale = 3;
        settings.column_width = 28;
        settings.column_height = 14;
        settings.trans_grid_factor = 0.5;
    });
    space.run(KLPLT2, "type B");
    const DxfDrawing sheet = read_drawing(space, "001");
    EXPECT_EQ(sheet.shapes("POLYLINE", "FRAME").at(0).at(2), (Spot{28, 40}));
    // An offset range of 120 at 5 to the centimetre spans 24, from 2 to 26. The sections stand 7
    // apart, which is the column height of 14 times the factor 0.5, so all three fit on one sheet,
    // one above the other.
    EXPECT_EQ(sheet.shapes("POLYLINE", "ORIG_SURFACE"),
              (Shapes{{{2, 2}, {26, 3}}, {{2, 9}, {26, 10}}, {{2, 16}, {26, 17}}}));
    // A metric station is split at the thousands, so 1234.56 leaves 234.56 here where the first
    // test has 34.56.
    EXPECT_EQ(sheet.places_of("234.56", "STATIONS").size(), 2);
    EXPECT_TRUE(sheet.all("CIRCLE", "CIRCLES").empty());
}

TEST_F(DxfSheets, AHostRunAsksOnlyForStationsAndShiftAndUsesTheHostsLettering) {
    put_road({});
    space.state.RUNMODE = 1;
    space.disk.write(KLCOMVAR, state_line(space.state));
    const Outcome outcome = space.run(KLPLT2, "screen window\ntype 1400\nkey DOWN\ntype 20B");
    EXPECT_EQ(outcome.next, "DOS");
    // The window is captured before any key is typed, so it shows the full set of questions a host
    // run gets.
    EXPECT_THAT(outcome.screens.at("window"), Not(HasSubstr("SCALE")));
    const DxfDrawing sheet = read_drawing(space, "001");
    EXPECT_EQ(sheet.shapes("POLYLINE", "ORIG_SURFACE"), (Shapes{{{12, 2.6}, {24, 3.8}}}));
    EXPECT_EQ(sheet.all("TEXT", "STATIONS").at(0).style, "L40");
    EXPECT_EQ(sheet.all("TEXT", "STATIONS").at(0).size, 0.4);
}

TEST_F(DxfSheets, F1FinishesTheSectionInHandAndLeavesAWholeFile) {
    put_road([](PLOTPARM& settings) { settings.column_height = 10; });
    EXPECT_THAT(space.run(KLPLT2, "type B\ninterrupt F1").screen, HasSubstr("****TERMINATED****"));
    // One section is drawn to its end and the reader can still parse the sheet, although the run
    // was broken off.
    EXPECT_EQ(read_drawing(space, "001").all("POLYLINE", "ORIG_SURFACE").size(), 1);
    EXPECT_FALSE(has_sheet("002"));
}

TEST_F(DxfSheets, ASurfaceWithoutADrawingColourIsError39) {
    put_road({});
    // The first test draws with colour 15, so 16 is the first number above it; 0 and -1 try the
    // lower end. The bad colour stands on the second line, that of the first design surface.
    for (const char* colour : {"0", "16", "-1"}) {
        space.put("MOD", "1,-1,1,0,0\r\n" + std::string(colour) + ",-1,1,0,0\r\n1,-1,1,0,0\r\n");
        EXPECT_EQ(space.run(KLPLT2, "type B").next, "KLEROR");
        EXPECT_EQ(std::pair(space.state.ERRNUM, space.state.FUNCODE), std::pair(39, 24)) << colour;
    }
}

}  // namespace
}  // namespace vorentis
