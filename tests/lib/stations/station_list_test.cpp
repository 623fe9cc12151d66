/*
 * Checks the list of stations at which sections are cut, from its generation along a route to its
 * editing by keys. Routes are built from a few points, and StationList::at_interval or STAGEN
 * fills the list with multiples of an interval, the key points of the alignment and both sides of
 * equations. STAEDIT then changes the list in place, so the editing tests type a script and
 * afterwards look at the stations, the marks for building and the freed records.
 */
#include "lib/stations/station_list.h"

#include <numbers>

#include "lib/stations/station_editor.h"
#include "tests/lib/stations/surveyed_project.h"

namespace vorentis {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

constexpr double pi = std::numbers::pi;

/// A quarter turn of radius 20, with so much tangent before it and 30 after it.
Route with_curve(double start, double tangent, const Equations& equations = {}) {
    // The tangent of a quarter turn is as long as its radius, so the PI lies 20 past the start of
    // the curve, and 50 beyond the PI leaves 30 after its end.
    return route_through({{{0, 0}}, {{tangent + 20, 0}, 0, 20}, {{tangent + 20, 50}}}, start, equations);
}

Route with_equations(double length, const Equations& equations) {
    return route_through({{{0, 0}}, {{length, 0}}}, 1200, equations);
}

TEST(StationList, HoldsMultiplesKeyStationsAndEquations) {
    // A quarter of the circle of radius 20. In the first case the curve starts at 1005 + 36.37 =
    // 1041.37, and the route ends 30 past the curve, at 1071.37 + arc.
    const double arc = 10 * pi;
    // Both stations of an equation are listed, and multiples go on from the second. In the gap, 50
    // of the 75 are used up at 1250, and the other 25 lead from 1300 to 1325. The list follows the
    // route and not the numbers, so with an overlap 1220 occurs twice.
    const struct {
        const char* what;
        Route route;
        std::vector<double> stations;
    } cases[] = {
        {"a curve",
         with_curve(1005, 36.37),
         {1005, 1020, 1040, 1041.37, 1060, 1041.37 + arc, 1080, 1100, 1071.37 + arc}},
        {"a PC just past a multiple", with_curve(0, 20.004), {0, 20.004, 40, 20.004 + arc, 60, 80, 50.004 + arc}},
        {"a curve from the very start", with_curve(0, 0), {0, 20, arc, 40, 60, 30 + arc}},
        {"negative stations", straight({0, 0}, {60, 0}, -45), {-45, -40, -20, 0, 15}},
        {"a gap", with_equations(75, {{1250, 1300}}), {1200, 1220, 1240, 1250, 1300, 1320, 1325}},
        {"an overlap on a multiple", with_equations(60, {{1240, 1215}}), {1200, 1220, 1240, 1215, 1220, 1235}},
        {"an equation at the PC", with_curve(0, 10, {{10, 105}}), {0, 10, 105, 120, 105 + arc, 140, 160, 135 + arc}},
        {"an equation at the start", with_equations(30, {{1200, 0}}), {1200, 0, 20, 30}},
    };
    for (const auto& c : cases) {
        // A multiple very close to a key station gives way to it: 20 isn't listed beside 20.004.
        const auto list = StationList::at_interval(empty_project(40), c.route, 20);
        ASSERT_TRUE(list) << c.what;
        EXPECT_THAT(stations_of(list->project), Pointwise(DoubleNear(1e-6), c.stations)) << c.what;
        EXPECT_TRUE(list->all_marked());
    }
}

TEST(StationList, SpiralsThatMeetShareOneStation) {
    // Spirals of R x pi/2 each turn the whole right angle between them.
    const Route route =
        route_through({{{0, 0}}, {{300, 0}, 0, 40, 0, true, CourseKind::AZ, 20 * pi, 20 * pi}, {{300, 300}}}, 0);
    // The interval is longer than the route, which leaves both ends of the route, the outer ends
    // of the spirals and the point where they meet. The arc between them has no length, and its
    // two ends must not be listed separately.
    const auto stations = stations_of(StationList::at_interval(empty_project(40), route, 999)->project);
    ASSERT_EQ(stations.size(), 5U);
    EXPECT_NEAR(stations[2] - stations[1], 20 * pi, 1e-6);
    EXPECT_NEAR(stations[3] - stations[2], 20 * pi, 1e-6);
}

TEST(AlignmentTest, AllowsLengthsTwiceTheToleranceOfCoordinates) {
    const Alignment base = with_curve(0, 50).alignment;
    const auto same_after = [&](auto change) {
        Alignment other = base;
        change(other[1]);
        return ALIGNCHK(base, other, 0.001);
    };
    // Coordinates may differ by 0.001 and lengths by 0.002, so 0.0015 passes for a station but not
    // for a north, and 0.0025 is too much for a radius. Whether a PI is fixed makes no difference.
    EXPECT_TRUE(same_after([](PIREC& PI) { PI.station += 0.0015; }));
    EXPECT_TRUE(same_after([](PIREC& PI) { PI.fixed = false; }));
    EXPECT_FALSE(same_after([](PIREC& PI) { PI.point.north += 0.0015; }));
    EXPECT_FALSE(same_after([](PIREC& PI) { PI.radius += 0.0025; }));
}

class StationEditing : public testing::Test {
protected:
    /// Stored sections at these stations, in records 1, 2, ...
    static StationList kept(const Route& route, const std::vector<double>& stations) {
        Project project = empty_project(40);
        for (const double station : stations) {
            project.sections.push_back(project.blank_section(station));
            // Records are handed out in order, so a freed record number tells which section was
            // deleted.
            project.allocate_record(project.sections.back(), ground_surface);
        }
        return {project, route, Mark::keep};
    }

    Outcome edit(StationList& list, const std::string& script, const StationCommands& commands = {}) {
        return work.run_dialogue(
            [&](Frame& frame) {
                show_station_frame(frame, "STATIONS");
                STAEDIT(frame, list, commands);
            },
            script);
    }

    Workspace work;
};

TEST_F(StationEditing, AddsMovesAndDeletesWithinTheNeighbours) {
    // The script first types 1199, which lies before the route's start at 1200, and later 1250,
    // the station of the next section. Neither is accepted, and 1205 and 1235.5 are typed in their
    // place.
    StationList list = kept(with_equations(100, {}), {1210, 1230, 1250, 1270});
    edit(list, R"(
        type AA1199
        key ENTER
        type 1205
        key ENTER DOWN ENTER ENTER DOWN ENTER
        type 1250
        key ENTER
        type 1235.5
        key ENTER
        type D
        key DOWN
        type PDNDDYA
        key END
        type A
        key ENTER
        type 1300
        key ENTER
        type P)");
    EXPECT_THAT(stations_of(list.project), ElementsAre(1205, 1210, 1235.5, 1270, 1300));
    // Marked are the added 1205 and 1300, and the section moved from 1230 to 1235.5, which has to
    // be built at its new place.
    EXPECT_THAT(list.marked_entries(), ElementsAre(0, 2, 4));
    // The deleted section at 1250 was in record 3, which is now free for reuse.
    EXPECT_THAT(list.project.free_records[0].freed, ElementsAre(3));
}

TEST_F(StationEditing, RefusesWhatWouldBreakTheList) {
    // The first two are only 0.01 apart, too close for another between them. 1250 and 1300 are the
    // two sides of one equation and so the same place on the route.
    const std::vector<double> stations{1200, 1200.01, 1250, 1300, 1350};
    StationList list = kept(with_equations(100, {{1250, 1300}}), stations);
    const Outcome outcome = edit(list, R"(
        type AA
        expect YOU MAY NOT ADD BEFORE THE FIRST STATION
        key DOWN
        type AA
        expect THERE IS NO ROOM FOR A STATION HERE
        key DOWN DOWN ENTER
        type AA
        expect YOU MAY NOT ADD A STATION AT AN EQUATION
        type DD
        expect THIS STATION IS AT AN EQUATION -- YOU MAY NOT DELETE IT
        type A
        key END
        type A
        expect YOU MAY NOT ADD AFTER THE LAST STATION
        type MSQ
        key ENTER
        type QY)");
    // Q followed by ENTER stays in the editor; only Q with Y leaves for the menu.
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_EQ(stations_of(list.project), stations);
    EXPECT_TRUE(list.marked_entries().empty());
}

TEST_F(StationEditing, AnIntervalOrAnAdditionBeyond999StationsIsRefused) {
    const Outcome outcome = work.run_dialogue(
        [](Frame& frame) {
            show_station_frame(frame, "STATIONS");
            StationList list = STAGEN(frame, {14, 28, "INTERVAL:", 47}, empty_project(40), straight({0, 0}, {1996, 0}));
            // An interval of 2 makes 998 steps and so 999 stations, exactly the limit, whereas
            // 1.99 would make over 1000. The list is now full, so A is refused in the editor too.
            EXPECT_EQ(list.size(), 999);
            STAEDIT(frame, list);
        },
        R"(
        type 1.99
        key ENTER
        expect YOU HAVE REACHED THE LIMIT OF 999 CROSS-SECTIONS
        type 2
        key ENTER
        type A
        expect YOU HAVE REACHED THE LIMIT OF 999 CROSS-SECTIONS
        key RIGHT RIGHT RIGHT UP
        screen first
        key DOWN PGDN LEFT
        screen second
        key END RIGHT
        screen last
        type P)");
    // A page shows 30 entries in columns of ten. RIGHT three times leads from 1 to 31, on the next
    // page, and UP back to 30, whose station is 29 x 2 = 58.
    EXPECT_THAT(screen_row(outcome.screens.at("first"), 23), HasSubstr("► 30         58.00 ♦"));
    // The entries begin on the row where STAGEN asked for the interval, so its question must have
    // been cleared.
    EXPECT_THAT(screen_row(outcome.screens.at("first"), 14), Not(HasSubstr("INTERVAL")));
    // DOWN leads from 30 to 31, PGDN to 61 and LEFT back to 51.
    EXPECT_THAT(outcome.screens.at("second"), testing::AllOf(HasSubstr("PAGE  2 OF 34"), HasSubstr("► 51 ")));
    EXPECT_THAT(outcome.screens.at("last"), testing::AllOf(HasSubstr("PAGE 34 OF 34"), HasSubstr("►999 ")));
}

TEST_F(StationEditing, MarksToggleExceptWhereASectionMustBeBuilt) {
    StationList list = kept(with_equations(100, {}), {1200, 1230, 1250, 1300});
    // The move means that entry 2 must be built again, so it is still marked after both dialogues,
    // whatever the keys do to the others.
    list.move(2, 1260);
    edit(list, "type SM\nkey DOWN DOWN\ntype SRP", {true, true, [] { return false; }});
    EXPECT_THAT(list.marked_entries(), ElementsAre(1, 2, 3));

    // Carries on with the list as the first dialogue left it: the marks of 1 and 3 are taken off
    // and 0 gets one.
    edit(list, "key ENTER\ntype ADRMP", {false, true});
    EXPECT_THAT(list.marked_entries(), ElementsAre(0, 2));
}

}  // namespace
}  // namespace vorentis
