/*
 * Checks the arithmetic that decides where sections go on a sheet, without running a plot program.
 * SheetGeometry turns settings into columns and grid lines, SHEETLAY takes that geometry with the
 * elevation range of each section and returns placements by sheet and column, and section_figure
 * works out labels for one placement. Expected values are in grid squares, apart from elevations,
 * offsets and stations.
 */
#include "lib/plot/sheet_layout.h"

#include <gmock/gmock.h>

#include "lib/plot/section_figure.h"

namespace vorentis {
namespace {

// Settings a test does not name keep their defaults, so each call shows just what matters to its
// case.
SheetGeometry in_feet(const PLOTPARM& settings) { return {settings, {.UNITS = "FT"}, PaperUnit::inch}; }

TEST(SheetGeometry, CountsColumnsAndGridLines) {
    const SheetGeometry standard = in_feet({});
    EXPECT_EQ(standard.columns_per_sheet(), 1);
    EXPECT_EQ(std::pair(standard.first_line, standard.last_line), std::pair(-15, 15));

    // Width 10 leaves four lines either side of the middle, and the shift of 30 moves them by
    // three squares of 10: -4 - 3 = -7 and 4 - 3 = 1. Three columns and two gaps take 3 * 10 + 2 *
    // 1 = 32.
    const SheetGeometry shifted = in_feet({.column_width = 10, .column_spacing = 1, .centre_line_shift = 30});
    EXPECT_EQ(shifted.columns_per_sheet(), 3);
    EXPECT_EQ(std::pair(shifted.first_line, shifted.last_line), std::pair(-7, 1));
    EXPECT_FALSE(shifted.has_centre_line());

    // An exact fit on paper, 3 * 10.5 + 2 * 0.3 = 32.1, but as floats the sheet is a hair shorter
    // than the sum. Without some tolerance the count would drop to 2.
    EXPECT_EQ(in_feet({.sheet_length = 32.1F, .column_width = 10.5, .column_spacing = 0.3F}).columns_per_sheet(), 3);
    EXPECT_EQ(in_feet({.portrait = true, .column_height = 8}).columns_per_sheet(), 4);
}

TEST(SheetLayout, PutsARoundElevationOnAGridLineClearOfTheOffsets) {
    const struct {
        ElevationRange range;
        int base;
        // Elevation that lies on grid line base, with 5 to a square. The base is 3 unless the
        // lowest point would come within a square of the bottom: 793 is 2.4 squares below 805 and
        // needs base 4, while 795 is exactly 2 below and keeps 3.
        double reference;
    } cases[] = {{{798.2, 812.4}, 3, 805}, {{798.2, 808.6}, 3, 805}, {{800, 804.8}, 3, 800},
                 {{793, 817}, 4, 805},     {{795, 815}, 3, 805},     {{-7, -5}, 3, -10}};
    for (const auto& c : cases) {
        const PlotLayout layout = SHEETLAY(in_feet({}), std::array{SectionExtent{0, c.range}});
        EXPECT_EQ(layout.sheets[0][0][0], (Placement{0, c.base, c.reference})) << c.range.lowest;
    }
}

TEST(SheetLayout, FillsColumnsThenSheetsAndStopsAtASectionThatNeverFits) {
    const SheetGeometry sheet = in_feet({.column_width = 16, .column_height = 12});
    const ElevationRange flat{100, 100};
    const ElevationRange deep{70, 130};
    const ElevationRange steep{84, 116};
    const SectionExtent sections[] = {{0, steep}, {1, flat}, {2, flat}, {3, {78, 122}}, {4, flat}, {5, deep}};
    const PlotLayout layout = SHEETLAY(sheet, sections);
    const std::vector<SheetLayout> expected{{{{0, 5, 100}, {1, 9, 100}}, {{2, 3, 100}}}, {{{3, 6, 100}, {4, 11, 100}}}};
    EXPECT_EQ(layout.sheets, expected);
    // The index of the section that stopped the layout. Its 60 of elevation take 12 squares, the
    // full column, with nothing left for the clear square below.
    EXPECT_EQ(layout.too_tall, 5);
    EXPECT_FALSE(layout.spacing_too_large);

    // A section two squares high fits a column of 21, but not 21 above the one before the first.
    const PlotLayout spaced = SHEETLAY(in_feet({.min_section_spacing = 21}), std::array{SectionExtent{0, {100, 110}}});
    // Here 0 is the index of the first section, not a sign that all is well; the flag below tells
    // the cause apart from a section that is too tall.
    EXPECT_EQ(spaced.too_tall, 0);
    EXPECT_TRUE(spaced.spacing_too_large);
}

TEST(SheetLayout, GoesByThePointsInsideTheColumn) {
    const SheetGeometry sheet = in_feet({.column_width = 10, .centre_line_shift = 20});
    // The column shows offsets -60 to 20, and points exactly on either edge count: 5 and 7 are
    // kept, 1 and 90 left out.
    const auto inside = visible_range(sheet, std::vector<Polyline>{{{-70, 1}, {-60, 5}, {20, 7}, {30, 90}}});
    EXPECT_EQ(std::pair(inside->lowest, inside->highest), std::pair(5.0, 7.0));
    // With no point inside, the line still crosses the column, so its outside points are used.
    EXPECT_EQ(visible_range(sheet, std::vector<Polyline>{{{-100, 1}, {100, 9}}})->highest, 9);
}

TEST(SectionFigure, RoundsAStationToTheDecimalsShown) {
    const struct {
        double station;
        bool feet;
        StationLabel label;
    } cases[] = {{1234.56, true, {" 12", "34.56"}}, {1234.56, false, {" 1", "234.56"}},
                 {5.5, true, {" 0", "05.5"}},       {1299.996, true, {" 13", "00"}},
                 {-50, true, {"-0", "50"}},         {-1205, true, {"-12", "05"}},
                 {-0.001, true, {" 0", "00"}},      {999999.999, false, {" 999", "999.999"}}};
    for (const auto& c : cases) EXPECT_EQ(station_label(c.station, c.feet), c.label) << c.station;
}

TEST(SectionFigure, KeepsTheCentreElevationClearOfDesignAndGround) {
    Project project = empty_project(40);
    project.add_surface(SurfaceClass::design, {"GRADE"});
    project.sections.push_back(project.blank_section(0));
    const auto label = [&](double ground, const Polyline& design) {
        const Polyline level{{-50, ground}, {50, ground}};
        return section_figure(in_feet({}), project, {0, 3, 100}, {level, design}, 0.001).centre_elevation;
    };
    const Polyline banked{{-10, 99}, {10, 101}};
    EXPECT_EQ(label(90, banked)->text, " 100.00");
    EXPECT_NEAR(label(90, banked)->place, 3.1 + 0.05, 1e-9);
    EXPECT_NEAR(label(101, banked)->place, 3.2 + 0.05, 1e-9);
    EXPECT_NEAR(label(102, banked)->place, 3.1 + 0.05, 1e-9);
    EXPECT_EQ(label(90, {{0, 112.35F}, {10, 112}})->text, " 112.35");
    // A design that does not reach offset 0 has no centre elevation to show.
    EXPECT_FALSE(label(90, {{5, 100}, {10, 100}}));
}

}  // namespace
}  // namespace vorentis
