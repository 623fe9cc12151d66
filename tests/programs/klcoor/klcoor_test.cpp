/*
 * Runs the whole KLCOOR program on small made-up roads and checks the files, screens and tones it
 * leaves. A test builds a TestRoad, stores it in a Workspace, runs the program with scripted keys
 * and reads the points and areas back from the stored files. Without a KLSEC file the program
 * designs the sections of the station range typed in; with one it only measures the listed
 * sections from points already stored. Sections that could not be designed cleanly go to the error
 * list in NES, and the range handled goes to KLLIM. Sections count from 0 in stored_points, but
 * from 1 in stored_areas and KLLIM; surfaces count from 1.
 */
#include "programs/klcoor/klcoor.h"

#include <sys/stat.h>

#include "lib/design/processing_files.h"
#include "lib/frame/state_file.h"
#include "tests/programs/klcoor/matchers.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The range reaches past every station used here, so the profile alone decides which sections are
// designed.
const std::string everything = range_keys(0, 99999);

// The ground at 105 is 5 above a grade of 100, so with a road 12 wide on either side and 2:1
// slopes a section catches 22 out.
TestRoad road_in_cut(const std::vector<double>& stations) {
    TestRoad road;
    for (const double station : stations) road.add_section(station, {level(105)});
    return road;
}

/// A "D" for each section that has a design, a dot for the others.
std::string designed(Workspace& space) {
    // The project is read back from the files, so the marks show what was stored. The character at
    // index i belongs to the section that KLLIM calls i + 1.
    std::string marks;
    const Project project = read_project(space.files);
    for (const XSECROW& section : project.sections) marks += section.has_data(project.design_surface(1)) ? 'D' : '.';
    return marks;
}

TEST(DesignRun, StoresEverySurfaceAndItsAreas) {
    TestRoad road({{"ROCK"}}, {"TOP", "SUBGRADE", "UNDERCUT", "OVERBREAK"}, {"DUG"});
    // The pavement's top is 1 above the subgrade over 20 and meets it at 12 out; the undercut is 2
    // below it over 16 and also closes at 12. That makes the pavement 1 x (20 + 24) / 2 = 22 and
    // the undercut 2 x (16 + 24) / 2 = 40.
    road.templates[1] =
        template_of({{{0, 1, 1}, {10, 1}, {12, 0}}, {{0, 0, 1}, {12, 0}}, {{0, -2, 1}, {8, -2}, {12, 0}}});
    road.templates[1].overbreak = 1;
    road.add_section(100, {level(105), {}, {}, {}, {}, level(100, 30)}, SectionKind::control);
    road.add_section(150, {level(0)}, SectionKind::phantom);
    // This section is a fill, and it already has a record for the overbreak surface, which the run
    // has to remove.
    road.add_section(200, {level(97), {}, {}, {}, level(99)});
    Workspace space;
    road.store(space);
    // An error list from an earlier run has to disappear when the new run finds no errors.
    space.put("NES", "OLD");
    EXPECT_EQ(space.run(KLCOOR, "expect PROCESS DESIGN ELEMENTS\n" + everything).next, "KLMENU");

    EXPECT_THAT(stored_points(space, 0, 3), RunsThrough({{-22, 105}, {-12, 100}, {0, 100}, {12, 100}, {22, 105}}));
    EXPECT_THAT(stored_points(space, 0, 5),
                RunsThrough({{-23, 105}, {-13, 100}, {-12, 100}, {12, 100}, {13, 100}, {23, 105}}));
    // The cut is 5 deep, 24 wide at the grade and 44 at the ground: 5 x (24 + 44) / 2 = 170. The
    // overbreak line lies 1 further out on each side, so the actual surface is paid for 5 x (26 +
    // 46) / 2 = 180 of the 300 that was dug.
    EXPECT_THAT(stored_areas(space, KLTDV).materials, ElementsAre(IsArea(170, 0)));
    EXPECT_THAT(stored_areas(space, KLUCV).materials, ElementsAre(IsArea(40, 0)));
    // The elevation kept with the undercut is that of the subgrade above it, 100, and not the 98
    // of its own bottom.
    EXPECT_EQ(stored_areas(space, KLUCV).first, 100);
    EXPECT_THAT(stored_areas(space, KLOV(1)).materials, ElementsAre(IsArea(180, 0)));
    EXPECT_THAT(fill_of(stored_areas(space, KLTDV, 3)), IsArea(90, 0));
    // The length is passed explicitly because the value starts with zero bytes, which would
    // otherwise end the string at once.
    EXPECT_EQ(space.get(KLDPV).substr(0, 4), std::string("\0\0\xb0\x41", 4)) << "22 as a single";
    // The next eight bytes belong to the phantom section, which has no pavement area and stays
    // blank.
    EXPECT_EQ(space.get(KLDPV).substr(8, 8), blanks(8));

    const Project project = read_project(space.files);
    EXPECT_TRUE(project.sections[0].control());
    // A phantom section gets just the point on the centre line at the grade, stored under the
    // first design surface. Its other design surfaces and the actual one stay without a record.
    EXPECT_THAT(stored_points(space, 1, 2), RunsThrough({{0, 100}}));
    EXPECT_THAT(project.sections[1].records, ElementsAre(2, 2, 0, 0, 0, 0));
    EXPECT_FALSE(project.sections[2].has_data(5)) << "a fill gives its overbreak record back";
    EXPECT_EQ(space.get(KLLIM), "1,3\r\n");
    EXPECT_FALSE(space.files.exists("NES"));
}

TEST(DesignRun, TakesTheSectionsOfTheRangeThatTheProfileCovers) {
    // Stations 1000 and 1040 occur on both sides of the equation, as sections 2 and 3 and again as
    // 5 and 6. A station alone therefore does not identify a section.
    TestRoad road = road_in_cut({900, 1000, 1040, 1050, 1000, 1040, 1100, 1200});
    road.equations = {{1050, 1000}};
    road.profile = {{1000, 100}, {1150, 100}};
    // An empty second argument means that the program must accept the station without asking which
    // side of the equation is meant.
    const auto enter = [](const std::string& station, const std::string& before) {
        return "type " + station + "\nkey ENTER\n" +
               (before.empty() ? "" : "expect OCCUR BEFORE\ntype " + before + "\n");
    };
    // The limits run from the first section in the profile from the start on, to the one before the first such
    // section past the end, or to the last section. An end before the start passes the first at once.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {everything, ".DDDDDD.", "2,8"},
        {enter("1040", "Y") + enter("1040", "N"), "..DDDD..", "3,6"},
        {enter("1000", "N") + enter("1100", ""), "....DDD.", "5,8"},
        {enter("0", "") + enter("1050", "Y"), ".DDD....", "2,4"},
        {range_keys(1100, 900), "........", "7,6"},
        {"type E", "........", ""},
    };
    // For 1000 after the equation to 1100, sections 5 to 7 are designed, but section 8 lies
    // outside the profile and so does not stop the range: the limits are 5,8. For 1100 to 900, the
    // start gives 7, which is already past the end, so the last is 6.
    for (const auto& [keys, expected, limits] : cases) {
        Workspace space;
        road.store(space);
        EXPECT_EQ(space.run(KLCOOR, keys).next, "KLMENU");
        EXPECT_EQ(designed(space), expected) << keys;
        EXPECT_EQ(space.files.exists(KLLIM) ? space.get(KLLIM) : "", limits.empty() ? "" : limits + "\r\n") << keys;
    }
}

TEST(DesignRun, PassesAnEquationOutsideTheProfileAndOneThatIsMissedByLessThanAUnit) {
    TestRoad road = road_in_cut({100, 5000, 5100, 5200});
    // The section at 5000 falls 0.4 short of the equation's 5000.4 and must still count as lying
    // beyond it. Station 5200 is then 199.6 past the equation, at 100.4 + 199.6 = 300 along the
    // road, where the profile is at 102.
    road.equations = {{100.4, 5000.4}};
    road.profile = {{200, 100}, {300, 102}};
    Workspace space;
    road.store(space);
    space.run(KLCOOR, everything);
    EXPECT_EQ(designed(space), "..DD");
    EXPECT_EQ(stored_areas(space, KLTDV, 4).first, 102);
}

TEST(DesignRun, F1EndsItAfterTheStationInHand) {
    Workspace space;
    road_in_cut({100, 200, 300}).store(space);
    // The key arrives while the first station is being worked on. That station is still finished
    // and stored, and the limits shrink to it.
    const Outcome outcome = space.run(KLCOOR, everything + "interrupt F1");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_THAT(screen_row(outcome.screen, 24), HasSubstr("**** TERMINATED ****"));
    EXPECT_EQ(designed(space), "D..");
    EXPECT_EQ(space.get(KLLIM), "1,1\r\n");
}

TEST(DesignRun, ALongSectionRaisesMNOPAndAFailingDiskLosesNothing) {
    TestRoad road = road_in_cut({100, 200});
    // The section needs 2 x 25 points and the centre, 51 in all, which is more than the 10 allowed
    // here. The run has to raise the limit and keep the sections already stored.
    road.project.MNOP = 10;
    TemplateLine inner{{0, 0, 1}};
    TemplateLine outer{{0, 0, 1}, {1, 0, 5}};
    for (int i = 1; i < 13; ++i) {
        inner.push_back({1.0 * i, 0, i == 12 ? 5 : 0});
        outer.push_back({1.0 + i, 0});
    }
    // The codes are so far out of step that each side gets 24 points, and then its catch point.
    road.templates = {{1, template_of({inner})}, {2, template_of({outer})}};
    // Station 100 lies halfway between the two templates, so its section is a blend of both.
    road.locations = {{0, 1}, {200, 2}, {300, 2}};
    Workspace space;
    road.store(space);
    // The run is repeated with its disk changes made to fail. The checks below then read what is
    // left after all of that.
    EXPECT_GT(space.fail_each_change([&] { return space.run(KLCOOR, everything); }), 5);
    EXPECT_EQ(stored_points(space, 0, 2).size(), 51U);
    EXPECT_EQ(read_project(space.files).MNOP, 60);
    EXPECT_EQ(stored_points(space, 1, 1), level(105));
    // Halfway between widths of 24 and 26 the road is 25 wide, and 2:1 slopes over a depth of 5
    // add 10 to the average width.
    EXPECT_THAT(stored_areas(space, KLTDV).materials, ElementsAre(IsArea(5 * (25 + 10), 0)));
}

TEST(DesignRun, AnUnrestrictedSideGoesOnToItsNextSlope) {
    TestRoad road;
    road.add_section(100, {level(90, 40)});
    // The fill is 10 high. At 4:1 it would catch 52 out, beyond the survey's end at 40, so the
    // next slope, 2:1, is tried and catches at 32.
    const SlopeTable slopes{{slope_of(-4), 10000}, {slope_of(-2), 11000}};
    road.templates[1].side_slopes[Detail::fill] = {slopes, slopes};
    // Only the right side is restricted. Its slope is set to end 2 inside the line at 37, hence
    // the catch point at 35.
    road.right_of_way = {2, RightOfWayControl::slope, {{unrestricted_offset, 37}}};
    Workspace space;
    road.store(space);
    EXPECT_EQ(space.run(KLCOOR, everything).next, "KLMENU");
    EXPECT_THAT(stored_points(space, 0, 2), RunsThrough({{-32, 90}, {-12, 100}, {0, 100}, {12, 100}, {35, 90}}));
}

TEST(DesignRun, CutsRockThatIsSurveyedALittleAboveTheGroundAsRock) {
    TestRoad road({{"EARTH"}, {"ROCK"}});
    road.templates[1].special_slopes = {std::vector{slope_of(0.25)}, std::vector{slope_of(0.25)}};
    road.add_section(100, {level(110), level(110.3)});
    Workspace space;
    road.store(space);
    EXPECT_EQ(space.run(KLCOOR, everything).next, "KLMENU");
    // 10 deep, 24 wide at the grade and 29 at the ground, where the rock slopes of 1:4 come out.
    EXPECT_THAT(stored_points(space, 0, 3),
                RunsThrough({{-14.5, 110}, {-14.5, 110}, {-12, 100}, {0, 100}, {12, 100}, {14.5, 110}, {14.5, 110}}));
    // The 265 is 10 x (24 + 29) / 2, all of it rock. The 0.3 by which the rock was surveyed above
    // the ground must produce neither earth nor fill.
    EXPECT_THAT(stored_areas(space, KLTDV).materials, ElementsAre(IsArea(0, 0), IsArea(265, 0)));
    EXPECT_THAT(fill_of(stored_areas(space, KLTDV)), IsArea(0, 0));
    EXPECT_FALSE(space.files.exists("NES"));
}

/// A road of one station at 100, whose section is designed as the case has it.
struct MeasuredCase {
    const char* what;
    TestRoad road;
    // The expected fill area. Its centroid is not given here: the test takes it as 0 unless the
    // case has errors on the left only.
    double fill = 0;
    // The expected cut area and centroid of each material, in the order of the road's materials.
    std::vector<EndArea> cut;
    /// The kinds of error marked on both sides, and on the left only.
    std::vector<int> both_sides, left = {};
};

/// The marks of the error list's only line, or blanks when it is missing.
std::string listed_marks(Workspace& space) {
    // Five kinds of error with a left and a right mark each: kind k has its left mark at index 2k
    // - 2 and its right one at 2k - 1.
    std::string marks(10, ' ');
    if (!space.files.exists("NES")) return marks;
    const std::string line = space.get("NES");
    // The columns are 12 apart from one kind to the next, starting at 16, with the right mark 5
    // after the left. Index 3, kind 2 on the right, is column 16 + 12 + 5 = 33.
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = line.at(16 + 12 * (i / 2) + 5 * (i % 2));
    return marks;
}

TEST(DesignRun, MeasuresEachSideAsItsCatchPointLeavesIt) {
    std::vector<MeasuredCase> cases;
    {
        // 8 deep to a flat subgrade 24 wide, rock 3 down surveyed 13 out. The rock slope of 4:1 reaches the end of
        // the rock's survey at 13, 4 above the subgrade, before it comes out of the rock: soil 204 - 126 = 78.
        TestRoad road({{"EARTH"}, {"ROCK"}});
        road.profile = {{0, 92}, {100000, 92}};
        road.templates[1].special_slopes = {std::vector{slope_of(0.25)}, std::vector{slope_of(0.25)}};
        road.add_section(100, {level(100), level(97, 13)});
        // Above the 96 where the rock slope stops, the sides are vertical at 13. The rock is 4 x
        // 25 + 1 x 26 = 126, and the soil above it 3 x 26 = 78.
        cases.push_back({"rock that the rock slope does not come out of", road, 0, {{78, 0}, {126, 0}}, {1}});
    }
    {
        // Ground falling 30 % each way from 101 under a fill to 104; the 2:1 slope catches at 45. The ditch's outer
        // edge would meet the ground 6 below that, deeper than the ditch: no ditch, and a fill of 2 (57.6 + 108.9).
        TestRoad road;
        road.profile = {{0, 104}, {100000, 104}};
        road.templates[1].surfaces[0][Detail::cut] = mirrored({{0, 0, 1}, {12, 0, 2}, {18, -3, 3}, {22, -1}});
        road.locations = {{0, 1, true}, {100000, 1}};
        road.add_section(100, {{{-100, 71}, {0, 101}, {100, 71}}});
        // Half the fill is 3 to 6.6 high over the road's 12, which is 57.6, and then runs out to
        // nothing over the next 33, which is 108.9.
        cases.push_back({"a fill ditch below the ground that falls away", road, 333, {{0, 0}}, {}});
    }
    // At 4:1 the fill would catch at 28, past the line at 22 and past the survey, but inside the
    // line at 35. Its height of 4 selects 2:1 in both cases, so the line must make no difference.
    for (const double line : {22, 35}) {
        // A fill of 4 over ground surveyed 25 out. 4:1 down to a depth of 2 and 2:1 below: the 2:1 slope catches at
        // 20, inside the line, and the fill is 4 (24 + 40) / 2.
        TestRoad road;
        road.profile = {{0, 104}, {100000, 104}};
        const SlopeTable slopes{{slope_of(-4), 2}, {slope_of(-2), 10000}};
        road.templates[1].side_slopes[Detail::fill] = {slopes, slopes};
        road.right_of_way = {0, RightOfWayControl::slope, {{line, line}}};
        road.add_section(100, {level(100, 25)});
        cases.push_back({"a slope chosen by depth inside the right of way", road, 128, {{0, 0}}, {}});
    }
    {
        // A subgrade at 99.5, fill slopes of 4:1; on the left the ground falls away at 2:1 from 5 out, and the fill
        // runs to the end of the survey at -150, 65. Fill 2794.5 + 9 with its moment 281106 + 90 about the centre
        // line; cut 0.5 deep from -6 to 13: 9, its centroid at 3.5.
        TestRoad road;
        road.profile = {{0, 99.5}, {100000, 99.5}};
        const SlopeTable slopes{{slope_of(-4), 0}};
        road.templates[1].side_slopes[Detail::fill] = {slopes, slopes};
        road.add_section(100, {{{-150, 27.5}, {-5, 100}, {150, 100}}});
        cases.push_back({"a fill of one surface that meets no ground", road, 2803.5, {{9, 3.5}}, {}, {1}});
    }
    // The same figures are expected in either system of units.
    for (const bool feet : {true, false}) {
        for (const MeasuredCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (feet ? " in feet" : " in metres"));
            Workspace space;
            set_units(space.state, feet);
            c.road.store(space);
            // The error list appears only when there are errors; E leaves it and N declines the
            // printout. Sections without errors need no further keys.
            const std::string keys = everything + (c.both_sides.empty() && c.left.empty() ? "" : "type EN");
            // An exception is recorded as a failure of this case, and the remaining cases still
            // run.
            EXPECT_NO_THROW(EXPECT_EQ(space.run(KLCOOR, keys).next, "KLMENU"));
            const VOLREC areas = stored_areas(space, KLTDV);
            // The one case with errors on the left only is also the lopsided one. Its fill lies to
            // the left of the centre line, where offsets are negative; the other fills are
            // symmetrical or empty.
            const double fill_centroid = c.left.empty() ? 0 : -281196 / 2803.5;
            EXPECT_THAT(fill_of(areas), IsArea(c.fill, fill_centroid));
            std::vector<testing::Matcher<EndArea>> cut;
            for (const EndArea& area : c.cut) cut.push_back(IsArea(area.area, area.centroid));
            EXPECT_THAT(areas.materials, testing::ElementsAreArray(cut));
            std::string marks(10, ' ');
            for (const int kind : c.both_sides) marks[2 * kind - 2] = marks[2 * kind - 1] = 'X';
            for (const int kind : c.left) marks[2 * kind - 2] = 'X';
            EXPECT_EQ(listed_marks(space), marks);
        }
    }
}

TEST(DesignRun, MissingDesignElementsAreAnError) {
    for (const char* code : {"VPI", "TLC", "T01"}) {
        Workspace space;
        road_in_cut({100}).store(space);
        space.disk.remove(space.files.path(code));
        // No keys are supplied, so the missing file has to be noticed before the range is asked
        // for.
        EXPECT_EQ(space.run(KLCOOR).next, "KLEROR") << code;
        EXPECT_EQ(std::pair(space.state.ERRNUM, space.state.FUNCODE), std::pair(53, 12));
    }
}

TEST(EndAreaRun, MeasuresTheListedSectionsFromTheirStoredPoints) {
    TestRoad road({{"EARTH"}}, {"SUBGRADE"}, {"DUG"});
    // The sections come with their subgrade and dug surface already stored. The areas follow from
    // these points: 2 deep x 20 wide for the design, and 3 x 40 for the actual.
    for (const double station : {100, 200, 300}) road.add_section(station, {level(100), level(98, 10), level(97, 20)});
    Workspace space;
    road.store(space);
    const std::string project_file = space.get("RDP");

    space.put(KLSEC, "2\r\n");
    EXPECT_GT(space.fail_each_change([&] { return space.run(KLCOOR); }), 3);
    EXPECT_EQ(stored_areas(space, KLTDV, 2).first, 98);
    EXPECT_THAT(stored_areas(space, KLTDV, 2).materials, ElementsAre(IsArea(40, 0)));
    EXPECT_THAT(stored_areas(space, KLAV(1), 2).materials, ElementsAre(IsArea(120, 0)));
    // The road has no overbreak surface, so the areas inside the overbreak line equal the whole
    // ones.
    EXPECT_EQ(space.get(KLOV(1)), space.get(KLAV(1)));
    EXPECT_EQ(space.get(KLLIM), "2,2\r\n");
    // The list is used up by the run. Left behind, it would turn the next design run into another
    // measuring run.
    EXPECT_FALSE(space.files.exists(KLSEC));

    // A list of -1 stands for all the sections.
    space.put(KLSEC, "-1\r\n");
    EXPECT_THAT(space.run(KLCOOR).screen, HasSubstr("PROCESS ENDAREAS"));
    EXPECT_THAT(stored_areas(space, KLAV(1), 3).materials, ElementsAre(IsArea(120, 0)));
    EXPECT_EQ(space.get(KLLIM), "1,3\r\n");
    // Measuring must leave the project's own file exactly as it was.
    EXPECT_EQ(space.get("RDP"), project_file);

    // The road has three sections, so 4 is out of range.
    space.put(KLSEC, "4\r\n");
    EXPECT_EQ(space.run(KLCOOR).next, "KLEROR");
    EXPECT_FALSE(space.files.exists(KLSEC)) << "a bad list must not block the design mode";
}

/// Stations 100 to 500 fail with errors 1 to 5 in turn, and all on one side.
TestRoad failing_road(Side side) {
    TestRoad road = road_in_cut({100, 200, 300, 400, 500});
    // The ground of the first section is cut short to 25 out on the chosen side, by moving the end
    // point of its survey there.
    road.points[0][0][side == Side::left ? 0 : 1].offset = 25 * outward(side);
    road.templates = {{1, ditched_template()}, {2, flat_template()}};
    road.templates[2].surfaces[0][Detail::fill][side].back().code = control::none;
    // With two entries at 250 the template changes abruptly: stations 100 and 200 use the first,
    // and 300 to 500 the second.
    road.locations = {{0, 1}, {250, 1}, {250, 2}, {900, 2}};
    (side == Side::left ? road.ditches.left : road.ditches.right) = {{200, 101}, {300, 101}};
    // There is one entry for each of the five stations, so index 3 is station 400, the one that
    // has to exceed its right of way.
    road.right_of_way.sections.resize(5);
    (side == Side::left ? road.right_of_way.sections[3].left : road.right_of_way.sections[3].right) = 15;
    road.bend(60, 900);
    road.superelevation = {{}, {6, {0, 90, 30, 60}, {0, 90, 30, 60}}, {}};
    return road;
}

TEST(ErrorList, HasEachErrorOnItsSide) {
    for (const Side side : both_sides) {
        Workspace space;
        failing_road(side).store(space);
        const Outcome outcome = space.run(KLCOOR, everything + "screen list\ntype E\nexpect HARDCOPY?\ntype N");
        std::string expected;
        for (int error = 1; error <= 5; ++error) {
            // The expected line is built by column: the station first, then the single mark of
            // this error on the side under test.
            std::string line = padded("    " + std::to_string(error) + "00.00", 70);
            line[12 * error + (side == Side::left ? 4 : 9)] = 'X';
            // The stations stand on every other row of the screen, from row 5 on.
            EXPECT_THAT(screen_row(outcome.screens.at("list"), 3 + 2 * error), HasSubstr(line));
            expected += line + "\r\n";
        }
        // The file holds the same lines as the screen, without the blank rows between them.
        EXPECT_EQ(space.get("NES"), expected);
        EXPECT_EQ(outcome.tones.size(), 20U);
        EXPECT_EQ(outcome.next, "KLMENU");
    }
}

TEST(ErrorList, ScrollsExplainsAndPrints) {
    TestRoad road;
    // The cut is 10 deep and needs 32 on each side, but the ground is surveyed only 20 out, so
    // every station is listed with a mark on both sides.
    for (int i = 1; i <= 11; ++i) road.add_section(100 * i, {level(110, 20)});
    Workspace space;
    space.state.PAGELEN = 20;
    road.store(space);
    // Eleven DOWN keys are one more than the steps from the first station to the last, so the
    // marker has to stop at the end. The screen has room for ten stations, so the first one has
    // scrolled off. After P has printed the list, E leaves without the hardcopy question.
    const Outcome outcome =
        space.run(KLCOOR, everything + "key DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN\nscreen end\n" +
                              "type H\nexpect 4. RIGHT-OF-WAY EXCEEDED.  THE CATCH\nkey SPACE\ntype PE");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_THAT(screen_row(outcome.screens.at("end"), 5), HasSubstr(" 200.00"));
    EXPECT_THAT(screen_row(outcome.screens.at("end"), 23), HasSubstr("►   1100.00"));
    const std::string printout = space.device_output("LPT1");
    EXPECT_EQ(std::ranges::count(printout, '\f'), 4) << "three stations to the page";
    EXPECT_THAT(printout, HasSubstr("\r\n   1100.00          X       X  "));
}

TEST(DesignRun, DoesNotBankTheOldAlignmentByTheNewOnesCurves) {
    TestRoad road;
    road.add_section(1000, {level(110)});
    road.bend(30, 1000);
    // The superelevation has four entries, as many as the new alignment written below has points.
    // They therefore belong to its curves and not to those of the alignment the road still uses.
    road.superelevation = {{}, {6, {0, 90, 30, 60}, {0, 90, 30, 60}}, {}, {}};
    Workspace space;
    road.store(space);
    ProjectUpdate update(space.files);
    write_alignment(update, KLNAG,
                    {{}, {.point = {0, 400}, .radius = 200}, {.point = {90, 1000}}, {.point = {500, 1900}}});
    update.commit();

    // The files are copied after the new alignment is in place, so a difference can come only from
    // the run, which must refuse and change nothing.
    const FileContents before = space.data_files();
    EXPECT_EQ(space.run(KLCOOR, "expect USE \"PROCESS ALIGNMENT\" FIRST\nkey SPACE").next, "KLMENU");
    EXPECT_EQ(space.data_files(), before);
}

TEST(ErrorList, SurvivesAPrinterThatIsOffAndOffersNoneToAHost) {
    Workspace space;
    failing_road(Side::left).store(space);
    // A directory in the place of the printer's file makes every attempt to open it for writing
    // fail, as with a printer that is off.
    ASSERT_EQ(mkdir((space.root + "/LPT1").c_str(), 0700), 0);
    EXPECT_EQ(space.run(KLCOOR, everything + "type EY\nexpect CHECK PRINTER STATUS\ntype EN").next, "KLMENU");

    // In this mode the program returns to DOS instead of the menu. The directory still blocks the
    // printer, and the run must end with P and E alone, without a question about a printout.
    space.state.RUNMODE = 1;
    const Outcome hosted = space.run(KLCOOR, everything + "screen list\ntype PE");
    EXPECT_EQ(hosted.next, "DOS");
    EXPECT_THAT(hosted.screens.at("list"), testing::Not(HasSubstr("HARDCOPY")));
}

}  // namespace
}  // namespace vorentis
