/*
 * Runs KLSECT on small maps built in memory and compares its sections and status texts with
 * results that can be worked out by hand. The ground functions give grid_map its raw elevations
 * and slopes, while plane and hill state the same surfaces as formulas in plan units. An EngineRun
 * writes the map, the lines and the control file when it is made, and a test may then replace or
 * remove one of them. The output of sections() exists only after run(), which also returns the
 * status text. Coordinates are measured from the map's origin.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

#include "tests/engine/klsect/engine_run.h"

namespace vorentis::klsect {
namespace {

double plane(double east, double north) { return 300 + .06 * east - .14 * north; }
// A raw unit is .5 in plan and .01 in elevation, so 3 * x comes to .01 * 3 * 2 * east = .06 *
// east, as in plane. The falls keep their default of 1E18, which leaves the points without slopes.
void on_plane(RawPoint& point) { point.z = 3 * point.x - 7 * point.y; }

double hill(double east, double north) { return 300 + .002 * east * east - .004 * east * north + .006 * north * north; }
void on_hill(RawPoint& point) {
    // The division loses nothing on a grid, where raw coordinates are multiples of 20: at (20, 20)
    // it gives 800 / 20 = 40, or .40 above 300, the same as hill(10, 10).
    point.z = (point.x * point.x - 2 * point.x * point.y + 3 * point.y * point.y) / 20;
    // A fall is the derivative of z in raw units with its sign turned: at raw (40, 20) the ground
    // rises by 2 along x, so fall_x is -2.
    point.fall_x = static_cast<float>(-(2 * point.x - 2 * point.y) / 20.0);
    point.fall_y = static_cast<float>(-(6 * point.y - 2 * point.x) / 20.0);
}

/// Lines at every fifth degree, all inside a map of 100 by 100: about a map point, and about a place between them.
std::vector<Line> all_bearings() {
    std::vector<Line> lines;
    // Both -90 and 90 are included, so a line along the meridian is cut in each direction. That
    // makes 37 bearings and 74 lines, each 74 long.
    for (int degrees = -90; degrees <= 90; degrees += 5) {
        const double east = 37 * std::cos(degrees * std::numbers::pi / 180);
        const double north = 37 * std::sin(degrees * std::numbers::pi / 180);
        lines.push_back({50 - east, 50 - north, 50 + east, 50 + north});
        lines.push_back({53.3 - east, 41.7 - north, 53.3 + east, 41.7 + north});
    }
    return lines;
}

// Walks along each section from the start of its line and checks every point for elevation, for
// lying on the line and for its order. The tolerances leave room for the three decimals of the
// output.
void expect_surface(void (*ground)(RawPoint&), double (*elevation)(double, double)) {
    const std::vector<Line> lines = all_bearings();
    EngineRun engine(grid_map(11, 11, ground), lines);
    engine.run();
    const auto sections = engine.sections();
    ASSERT_EQ(sections.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        double reached = 0;
        for (const CutPoint& point : sections[i]) {
            const double station = std::hypot(point.east - lines[i][0], point.north - lines[i][1]);
            EXPECT_NEAR(point.elevation, elevation(point.east, point.north), .002);
            // The distances to the two ends add up to the line's length only for a point between
            // them on the line.
            EXPECT_NEAR(station + std::hypot(point.east - lines[i][2], point.north - lines[i][3]), 74, .003);
            EXPECT_GE(station, reached - .002) << "out of order";
            // The first point must be the start itself. After it, no gap can exceed the diagonal
            // of a 10 by 10 square, 14.142, because a line inside the map meets an edge at least
            // that often.
            EXPECT_LE(station, reached + (&point == sections[i].data() ? .002 : 14.15)) << "a point is missing";
            reached = station;
        }
        EXPECT_NEAR(reached, 74, .002);
    }
}

TEST(Engine, APlaneWithoutSlopesIsReproducedAtEveryBearing) { expect_surface(on_plane, plane); }
TEST(Engine, AQuadraticWithItsSlopesIsReproducedAtEveryBearing) { expect_surface(on_hill, hill); }

// Rounded places go into a set, so neither their order nor a repeated point matters here. The
// place (5, 15) becomes 5015.
TEST(Engine, FindsEveryPlaceWhereTheGroundMayBreak) {
    struct Case {
        const char* name;
        Line line;
        std::set<long> places;  // easting x 1000 + northing
    };
    const std::vector<Case> cases{
        {"along a row", {-5, 10, 35, 10}, {10, 10010, 20010, 30010}},
        {"along the southern edge", {5, 0, 35, 0}, {5000, 10000, 20000, 30000}},
        {"along the northern edge", {-5, 30, 20, 30}, {30, 10030, 20030}},
        {"due north along the eastern edge", {30, -5, 30.0001, 35}, {30000, 30010, 30020, 30030}},
        {"due south, equal eastings", {4, 12, 4, 1}, {4012, 4010, 4004, 4001}},
        {"across the diagonals, through points", {-5, 25, 25, -5}, {20, 5015, 10010, 15005, 20000}},
        {"inside one triangle", {6, 1, 8, 5}, {6001, 8005}},
        {"touching a corner", {-5, 5, 5, -5}, {0}},
        {"off the map", {-5, 40, 35, 50}, {}},
        {"short of the map", {-30, 5, -1, 5}, {}},
    };
    std::vector<Line> lines;
    for (const Case& each : cases) lines.push_back(each.line);
    EngineRun engine(grid_map(4, 4, on_hill), lines);
    engine.run();
    const auto sections = engine.sections();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::set<long> places;
        for (const CutPoint& point : sections.at(i)) {
            places.insert(std::lround(point.east) * 1000 + std::lround(point.north));
            EXPECT_NEAR(point.elevation, hill(point.east, point.north), .002) << cases[i].name;
        }
        EXPECT_EQ(places, cases[i].places) << cases[i].name;
    }
}

TEST(Engine, ALoneEdgeCountsOnceATriangleRestsOnIt) {
    MapBytes map;
    // Raw 40 and 1000 put the edge from (0, 0) to (20, 0) at elevation 310. The line crosses it at
    // (10, 0), yet no point is expected while the edge belongs to no triangle.
    map.add({0, 0, 1000}).add({40, 0, 1000, {-1}});
    const Line across{10, -10, 10, 10};
    EXPECT_EQ(EngineRun(map.contents, {across}).run(), " 0\r\n 0\r\n");

    // One triangle on each side of the edge. The section meets their outer edges at 305 and the
    // shared edge once at 310, so three points and not four. The second line misses the map and
    // still gets its heading, with a count of 0.
    map.add({40, 20, 0, {-1, -2}}).add({40, -20, 0, {-2, -3}});
    EngineRun engine(map.contents, {across, {-9, -9, -8, -8}});
    EXPECT_EQ(engine.run(), " 0\r\n 3\r\n");
    EXPECT_EQ(engine.workspace.disk.read("KLZHVOUT"),
              "   1    3     50010.000     79990.000     50010.000     80010.000  \r\n"
              "           50010.000    79995.000    305.000\r\n"
              "           50010.000    80000.000    310.000\r\n"
              "           50010.000    80005.000    305.000\r\n"
              "   2    0     49991.000     79991.000     49992.000     79992.000  \r\n");
}

TEST(Engine, ValuesBeyondTheirColumnsStayReadable) {
    // The line meets 600 column edges and the 599 diagonals between them, 1199 points in all. The
    // elevation is 300 - 300.5 = -.5.
    EngineRun engine(grid_map(600, 2, [](RawPoint& point) { point.z = -30050; }), {{-1, 5, 6000, 5}});
    EXPECT_EQ(engine.run(), " 0\r\n 1199\r\n");
    EXPECT_EQ(engine.sections().at(0).size(), 1199);
    EXPECT_EQ(engine.sections()[0].back().elevation, -.5);
}

/// So many points that stand alone, then one whose triangle reaches this far back.
std::string map_reaching_back(int points, int reach) {
    MapBytes map;
    // The last point refers to its predecessor at raw (100, 0) and to the one at raw (0, 0), which
    // stands `reach` places before it.
    for (int i = 0; i < points; ++i) map.add({i == points - reach ? 0 : 100, 0, 0});
    return map.add({50, 100, 0, {-1, -reach}}).contents;
}

TEST(Engine, ThePointWindowMovesByFiveHundred) {
    const Line across{0, 10, 50, 10};
    // With 8191 points in all, the first is still within reach. One point more gives up the first
    // 500: the corner at index 500 is found, the one at index 499 ends in status 6.
    EXPECT_EQ(EngineRun(map_reaching_back(8190, 8190), {across}).run(), " 0\r\n 2\r\n");
    EXPECT_EQ(EngineRun(map_reaching_back(8191, 7691), {across}).run(), " 0\r\n 2\r\n");
    EXPECT_EQ(EngineRun(map_reaching_back(8191, 7692), {across}).run(), " 6\r\n");
}

TEST(Engine, ReportsEachStatus) {
    const std::string map = grid_map(2, 2, on_plane);
    const auto status_with = [&](const char* file, const char* contents) {
        EngineRun engine(map, {{1, 2, 3, 4}});
        contents ? engine.workspace.disk.write(file, contents) : engine.workspace.disk.remove(file);
        return engine.run();
    };
    EXPECT_EQ(status_with("KLZHVIN", ""), " 0\r\n 0\r\n");
    EXPECT_EQ(status_with(EngineRun::control_file, nullptr), " 1\r\n");
    EXPECT_EQ(status_with(EngineRun::control_file, "SITE\r\nKLZHVIN\r\n"), " 1\r\n");
    EXPECT_EQ(status_with("SITE.C1", nullptr), " 2\r\n");
    EXPECT_EQ(status_with("KLZHVIN", nullptr), " 3\r\n");
    // Four numbers must stand on one line; the missing one is not taken from the next.
    EXPECT_EQ(status_with("KLZHVIN", "1 2 3\r\n5 6 7 8\r\n"), " 4\r\n");

    // Status 5 still leaves the first 2000 lines cut. The last number is not a total, since 2000
    // sections of two points report 2.
    EngineRun many_lines(map, std::vector<Line>(2001, {1, 2, 3, 4}));
    EXPECT_EQ(many_lines.run(), " 5\r\n 0\r\n 2\r\n");
    EXPECT_EQ(many_lines.sections().size(), 2000);

    // Lone points .5 apart on the line count one by one: up to 2499.5 there are 5000, the most a
    // profile may hold, and up to 2500 there are 5001.
    MapBytes crowded;
    for (int i = 0; i <= 5000; ++i) crowded.add({i, 0, 0});
    EXPECT_EQ(EngineRun(crowded.contents, {{0, 0, 2499.5, 0}}).run(), " 0\r\n 5000\r\n");
    EXPECT_EQ(EngineRun(crowded.contents, {{0, 0, 9, 0}, {0, 0, 2500, 0}}).run(),
              " 6 >>>  PROFILE NR.    2 HAS MORE THAN 5000POINTS\r\n");
}

TEST(Engine, ReadsItsFilesWhateverEndsTheirLines) {
    const std::string map = grid_map(3, 3, on_plane);
    EngineRun dos_lines(map, {{1, 2, 30, 4}, {5, 6, 7, 38}});
    const std::string expected = dos_lines.run();
    ASSERT_EQ(dos_lines.sections().size(), 2);
    // The coordinates are those of dos_lines with the origin added, so the status must come out
    // the same.
    for (const std::string end : {"\n", "\r"}) {
        EngineRun engine(map, {});
        engine.workspace.disk.write(EngineRun::control_file, "site" + end + "KLZHVIN" + end + "KLZHVOUT" + end);
        engine.workspace.disk.write("KLZHVIN", "50001 80002 50030 80004" + end + "50005 80006 50007 80038" + end);
        EXPECT_EQ(engine.run(), expected);
        EXPECT_EQ(engine.sections().size(), 2);
    }
}

TEST(Engine, ADamagedMapLeavesTheStatusWithoutACount) {
    const std::string map = grid_map(2, 2, on_plane);
    // The heading record takes 4 + 24 + 20 + 4 = 52 bytes, so the first point's record starts at
    // offset 52. Its neighbour count follows the length, three words and two falls, at 4 + 14.
    // Offset 43 is the top byte of the plan scale, where -65 (0xBF) in place of 0x3F turns .5 into
    // -.5.
    const auto with_byte = [&](std::size_t offset, char value) {
        return std::string(map).replace(offset, 1, 1, value);
    };
    const std::vector<std::string> damaged{
        "",
        map.substr(0, map.size() - 5),
        map + "\x18",
        with_byte(52, 127),                       // a record's two lengths differ
        with_byte(52 + 4 + 14, 1),                // more neighbours than the record holds
        with_byte(43, -65),                       // a negative plan scale
        MapBytes().add({0, 0, 0, {1}}).contents,  // a neighbour that comes later
        MapBytes().add({0, 0, 0, {}, NAN}).contents,
    };
    for (const std::string& contents : damaged) {
        EngineRun engine(contents, {{1, 2, 3, 4}});
        EXPECT_THROW(engine.run(), Error) << &contents - damaged.data();
        // The first status line is already written when the map proves bad, and the count never
        // follows.
        EXPECT_EQ(engine.status(), " 0\r\n");
    }
}

}  // namespace
}  // namespace vorentis::klsect
