/*
 * Checks the volumes KLQUAN reports on the screen, on the printer and in a text file, using roads
 * simple enough to work out by hand. The fixture's design() stores a road and runs KLCOOR to
 * produce the end areas, and run() then selects the form of output through FUNCODE and plays the
 * keys. This order matters, since KLQUAN reads stored areas and reports an error where they are
 * missing. Volumes follow from the average of two end areas times the distance, divided by 27 for
 * cubic yards.
 */
#include "programs/klquan/klquan.h"

#include <gmock/gmock.h>

#include "lib/frame/state_file.h"
#include "programs/klcoor/klcoor.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

enum Function { on_screen = 1, on_printer, in_file };

class Quantities : public testing::Test {
protected:
    // A later start in from leaves the sections before it without end areas, which one test uses
    // to get a skipped record.
    void design(const TestRoad& road, double from = 0) {
        road.store(space);
        ASSERT_EQ(space.run(KLCOOR, range_keys(from, 99999)).next, "KLMENU");
    }

    Outcome run(Function function, const std::string& keys) {
        space.state.FUNCODE = function;
        return space.run(KLQUAN, keys);
    }

    std::string text_file() { return space.disk.read(space.files.path("VOL", ".TXT")); }

    Workspace space;
};

std::string lines(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "\r\n";
    return joined;
}

/// A cut of 170, a phantom, a fill of 90 on both sides of an equation, and a section beyond the profile.
TestRoad varied_road() {
    TestRoad road({{"EARTH", -10}});
    road.equations = {{208, 1000}};
    road.profile = {{0, 100}, {208, 100}};
    road.add_section(100, {level(105)});
    road.add_section(150, {level(0)}, SectionKind::phantom);
    road.add_section(208, {level(97)});
    road.add_section(1000, {level(97)});
    road.add_section(1054, {level(97)});
    return road;
}

TestRoad uniform_road(int sections) {
    TestRoad road;
    for (int i = 1; i <= sections; ++i) road.add_section(100 * i, {level(105)});
    return road;
}

TEST_F(Quantities, TheTextFileHasALineFormForEveryKindOfSection) {
    design(varied_road());
    EXPECT_EQ(run(in_file, range_keys(46, 1100) + "type Y").next, "KLMENU");
    const std::string indent = blanks(61);
    EXPECT_THAT(text_file(), testing::StartsWith(lines({
                                 blanks(49) + "SURFACES INCLUDED IN THIS OUTPUT",
                                 "",
                                 blanks(42) + "DESIGN SURFACES                   ORIGINAL MATERIALS",
                                 "",
                                 blanks(40) + "* SUBGRADE                        * EARTH",
                                 "",
                                 blanks(21) + "BEGIN CONSTRUCTION AT STATION      46.00            "
                                              "END CONSTRUCTION AT STATION    1100.00",
                             })));
    EXPECT_THAT(text_file(), EndsWith(lines({
                                 "MASS ORDINATE INCLUDE COMPACTION FACTORS ***",
                                 "",
                                 "       46.00                        0             0",
                                 indent + "    170               0             170               0             170",
                                 "      100.00                      170             0",
                                 "",
                                 "      150.00p            ",
                                 indent + "    340             198             510             198             312",
                                 "      208.00                        0            90",
                                 indent + "THERE IS AN EQUATION BETWEEN THESE STATIONS",
                                 "     1000.00                        0            90",
                                 indent + "      0              99             510             297             213",
                                 "     1054.00                        0             0",
                                 indent + "      0               0             510             297             213",
                                 "     1100.00                        0             0",
                             })));
}

TEST_F(Quantities, AnEquationBetweenPhantomsAddsNoLength) {
    TestRoad road;
    road.equations = {{1050, 2000}};
    road.add_section(1000, {level(105)});
    road.add_section(1050, {level(105)}, SectionKind::phantom);
    road.add_section(2000, {level(105)}, SectionKind::phantom);
    road.add_section(2050, {level(105)});
    design(road);
    run(in_file, range_keys(1000, 2050) + "type N");
    // The phantoms carry no areas, so one volume spans 50 feet to the equation and 50 after it:
    // 170 * 100 / 27 = 630. Counting from 1050 to 2000 as distance would give far more.
    EXPECT_THAT(text_file(), HasSubstr("    630               0             630               0             630"));
    EXPECT_THAT(text_file(), HasSubstr("*** NOTE: COMPACTION FACTORS ARE NOT INCLUDED ***"));
}

TEST_F(Quantities, ThePrinterShowsPartOfTheRangeWithTheSumsOfTheWhole) {
    design(uniform_road(20));
    space.state.PAGELEN = 34;
    // The first range is measured and the second is the part to print.
    EXPECT_EQ(run(on_printer, range_keys(100, 2000) + range_keys(1000, 1900) + "type N").next, "KLMENU");
    const std::string printout = space.device_output("LPT1");
    EXPECT_THAT(printout,
                HasSubstr(lines({"INCLUDED ***", "",
                                 blanks(61) + "    630               0            5667               0            5667",
                                 "     1000.00       100.00         170             0"})));
    EXPECT_THAT(printout, EndsWith("     1900.00       100.00         170             0\r\n\f"));
    const std::size_t first_page = printout.find('\f');
    // The form feed comes after 33 lines, one short of the page length, and the next page repeats
    // the column heads.
    EXPECT_EQ(std::count(printout.begin(), printout.begin() + first_page, '\n'), 33);
    EXPECT_THAT(printout.substr(first_page), HasSubstr("(SQ.FT.)      (SQ.FT.)         (CU.YD.)"));
}

TEST_F(Quantities, PavementIsNeverCompacted) {
    set_units(space.state, false);
    TestRoad road({{"EARTH", -20}}, {"TOP", "SUBGRADE"});
    road.templates[1] = template_of({{{0, 0.02, 1}, {12, 0}}, {{0, 0, 1}, {12, 0}}});
    for (const double station : {0, 100}) road.add_section(station, {level(105)});
    design(road);
    // Enter without a mark is refused first; the space then marks TOP. No question about
    // compaction factors is answered, unlike in the earthwork runs.
    const std::string choice = "key ENTER\nexpect AT LEAST ONE SURFACE\nkey SPACE ENTER\n" + range_keys(0, 100);

    run(on_printer, choice + range_keys(0, 100));
    EXPECT_THAT(space.device_output("LPT1"), HasSubstr("TITLE: PAVEMENT VOLUMES"));
    EXPECT_THAT(space.device_output("LPT1"),
                HasSubstr(lines({blanks(31) + "     24.000         24.000", "     100.000          0.240"})));
    run(in_file, choice);
    // In the file pavement counts as fill, so the difference of the sums is negative.
    EXPECT_THAT(text_file(), HasSubstr(lines({"      0          24.000               0          24.000         -24.000",
                                              "     100.000                      0.0         0.240"})));
    const Outcome outcome = run(on_screen, choice + "screen table\ntype E");
    EXPECT_THAT(screen_row(outcome.screens.at("table"), 8), HasSubstr(blanks(25) + "     24.000          24.000"));
}

TEST_F(Quantities, F1EndsAReport) {
    design(uniform_road(3));
    const Outcome outcome = run(on_printer, range_keys(100, 300) + range_keys(100, 300) + "type N\ninterrupt F1");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_THAT(screen_row(outcome.screen, 24), HasSubstr("**** TERMINATED ****"));
    // The interrupt arrives before a station line is printed, and the page is still ejected.
    EXPECT_THAT(space.device_output("LPT1"), testing::AllOf(EndsWith("\f"), Not(HasSubstr("STATION"))));
}

TEST_F(Quantities, TheTableShowsEveryKindOfSectionAndItsStatus) {
    design(varied_road());
    const Outcome outcome = run(on_screen, range_keys(46, 1100) + "type Y\nscreen table\ntype S\nscreen status\n" +
                                               "key SPACE\nscreen again\ntype E");
    const std::string table = outcome.screens.at("table");
    // These are the figures of the text file in the narrower layout of the screen; sections stand
    // on every second row, with the volumes or the equation's note between them.
    const std::pair<int, std::string> rows[] = {
        {5, "     46.00                0       0"},
        {7, "    100.00   100.00     170       0"},
        {9, "    150.00p  100.00   "},
        {10, blanks(34) + "    340     198     510     198     312"},
        {12, blanks(30) + "THERE IS AN EQUATION BETWEEN THESE STATIONS"},
        {15, "   1054.00                0       0"},
        {17, "►   1100.00"},
    };
    for (const auto& [row, text] : rows) EXPECT_THAT(screen_row(table, row), HasSubstr(text)) << row;
    EXPECT_THAT(outcome.screens.at("status"), HasSubstr("♦ SUBGRADE        ♦ EARTH"));
    EXPECT_THAT(outcome.screens.at("status"), HasSubstr("CLUDE COMPACTION FACTORS"));
    // Closing the status window must bring back the table exactly as it was.
    EXPECT_EQ(outcome.screens.at("again"), table);
}

TEST_F(Quantities, TheTableScrolls) {
    design(uniform_road(20));
    const struct {
        const char* keys;
        const char* top;
        // The range adds 0 and 2100 to the sections, which makes 22 stations, of which ten show at
        // a time: at the end the top is 1200 and the pointer is at 2100. A page moves nine
        // stations, so one stays in view, as when END PGUP goes back from 1200 to 300. Moves past
        // the start stop at 0.
        const char* pointed;
    } cases[] = {{"UP DOWN", "0.00", "100.00"},     {"PGDN", "900.00", "900.00"},
                 {"PGDN UP", "800.00", "800.00"},   {"PGDN PGDN DOWN", "1200.00", "2100.00"},
                 {"END PGUP", "300.00", "1200.00"}, {"END PGUP DOWN", "400.00", "1300.00"},
                 {"END PGUP PGUP", "0.00", "0.00"}, {"END HOME", "0.00", "0.00"}};
    for (const auto& c : cases) {
        const std::string keys = range_keys(0, 2100) + "type N\nkey " + c.keys + "\nscreen table\ntype E";
        const std::string table = run(on_screen, keys).screens.at("table");
        EXPECT_THAT(screen_row(table, 5), HasSubstr(std::string(" ") + c.top)) << c.keys;
        EXPECT_THAT(table, testing::ContainsRegex(std::string("► +") + c.pointed)) << c.keys;
    }
}

TEST_F(Quantities, ACompactionOf100PercentIsRefused) {
    TestRoad road({{"AIR", 100}});
    road.add_section(100, {level(105)});
    design(road);
    // After the refusal N goes on without factors. The area grows from 0 to 170 over the first 100
    // feet, so the volume is 85 * 100 / 27 = 315, and it shrinks again over the second for a sum
    // of 630.
    EXPECT_EQ(run(in_file, range_keys(0, 200) + "type Y\nexpect 100% CANNOT BE USED: AIR\ntype N").next, "KLMENU");
    EXPECT_THAT(text_file(), HasSubstr("    315               0             630"));
}

TEST_F(Quantities, EndAreasThatWereNeverWorkedOutAreAnError) {
    TestRoad road;
    for (const double station : {100, 200, 300}) road.add_section(station, {level(105), level(100, 12)});
    // Only the section at 200 lies on the profile, so the ones at 100 and 300 get no end areas.
    road.profile = {{200, 100}, {250, 100}};
    const auto error_for = [&](double from, double to) {
        // Reset before each run so that an error left by the last one cannot be taken for a new
        // one.
        space.state.ERRNUM = 0;
        run(in_file, range_keys(from, to) + "type N");
        return space.state.ERRNUM;
    };
    road.store(space);
    // Before KLCOOR has run there are no areas at all, and the number is 53, not the 63 of a
    // single missing record.
    EXPECT_EQ(error_for(200, 200), 53);
    design(road);
    EXPECT_EQ(error_for(100, 200), 63) << "skipped on the way to a later record";
    EXPECT_EQ(error_for(200, 300), 63) << "beyond the end of the file";
    EXPECT_EQ(space.state.FUNCODE, 14);
    EXPECT_FALSE(space.disk.exists(space.files.path("VOL", ".TXT")));

    road.profile = {{0, 0}, {300, 0}};
    // Ground and profile now both lie at elevation 0, so the records are measured but hold no
    // earthwork. They must not be confused with the skipped ones.
    road.points[0][0] = road.points[1][0] = road.points[2][0] = level(0);
    design(road);
    EXPECT_EQ(error_for(100, 300), 0) << "no earthwork at elevation 0 is not a skipped record";
}

TEST_F(Quantities, SoIsASkippedPavementRecordButNotALayerWithoutThickness) {
    TestRoad road({{"EARTH"}}, {"TOP", "SUBGRADE"});
    // Both surfaces have the same shape, so the layer between them is measured with an area of 0.
    // That is valid data.
    road.templates[1] = template_of({{{0, 0, 1}, {12, 0}}, {{0, 0, 1}, {12, 0}}});
    for (const double station : {100, 200}) road.add_section(station, {level(105), level(100, 12)});
    // Measuring starts at 200, which leaves the record for 100 skipped. A range of 200 alone
    // therefore succeeds, while one that includes 100 ends in KLEROR.
    design(road, 200);
    EXPECT_EQ(run(in_file, "key SPACE ENTER\n" + range_keys(200, 200)).next, "KLMENU");
    EXPECT_EQ(run(in_file, "key SPACE ENTER\n" + range_keys(100, 200)).next, "KLEROR");
}

TEST_F(Quantities, AnEquationWithoutItsSectionsStopsTheRun) {
    TestRoad road = uniform_road(3);
    // The sections stand at 100, 200 and 300, so there is none at 150 or at 170, the two sides of
    // this equation.
    road.equations = {{150, 170}};
    design(road);
    EXPECT_EQ(run(on_screen, "expect YOU MUST HAVE A CROSS-SECTION\nkey SPACE").next, "KLMENU");
}

}  // namespace
}  // namespace vorentis
