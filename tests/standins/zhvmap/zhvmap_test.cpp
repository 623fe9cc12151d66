/*
 * Checks contour maps by a round trip: lists of points go through make_map, the map's contents go
 * to EngineRun with lines to cut, and the cuts are compared with a surface known in advance. Other
 * tests compare the summary text or expect a Refusal that gives its reason. The last one works
 * through run_command and files in a Workspace.
 */
#include "standins/zhvmap/zhvmap.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "tests/engine/klsect/engine_run.h"

namespace vorentis::zhvmap {
namespace {

using klsect::CutPoint;
using klsect::EngineRun;
using klsect::Line;
using testing::HasSubstr;

// A flat slope comes out the same whichever way its points are joined into triangles, so the
// choice of diagonals cannot disturb the comparison.
double plane(double east, double north) { return 412 + .03 * east - .08 * north; }

// Shifts the points by 50000 east and 80000 north, while the lines to cut keep the small
// coordinates. Both a space and a tab serve as separators.
std::string point_line(double east, double north, double elevation) {
    return std::to_string(50000 + east) + " " + std::to_string(80000 + north) + "\t" + std::to_string(elevation) + "\n";
}

/// Cuts lines right across a plane of about 1000 by 1000, and expects it back from edge to edge with no longer gap.
void expect_plane(const ContourMap& map, double longest_gap) {
    std::vector<Line> lines;
    for (double at = 100; at < 1000; at += 100) {
        // At each of nine places one line runs west to east, one south to north and one aslant.
        // They start and end 50 units outside the points, so each cut must find the border itself.
        lines.insert(lines.end(), {{-50, at, 1050, at}, {at, -50, at, 1050}, {-50, at, 1050, 1000 - at}});
    }
    EngineRun engine(map.contents, lines);
    ASSERT_THAT(engine.run(), testing::StartsWith(" 0\r\n "));
    for (const std::vector<CutPoint>& section : engine.sections()) {
        const auto distance = [](CutPoint a, CutPoint b) { return std::hypot(a.east - b.east, a.north - b.north); };
        ASSERT_FALSE(section.empty());
        EXPECT_GT(distance(section.front(), section.back()), 1000 - longest_gap);
        for (std::size_t i = 1; i < section.size(); ++i) {
            ASSERT_NEAR(section[i].elevation, plane(section[i].east, section[i].north), .005);
            ASSERT_LT(distance(section[i - 1], section[i]), longest_gap);
        }
    }
}

TEST(Zhvmap, AGridIsFilledWithTriangles) {
    std::string points = "\n" + point_line(0, 0, plane(0, 0));
    for (int north = 1000; north >= 0; north -= 25) {
        for (int east = 0; east <= 1000; east += 25) points += point_line(east, north, plane(east, north));
    }
    const ContourMap map = make_map(points);
    EXPECT_EQ(map.summary,
              "1681 points and 3200 triangles, held to 0.020 in plan and 0.002 in elevation; 1 point "
              "merged into another within 0.020 in plan (line 1643 into line 2)");
    // The diagonal of a 25 by 25 cell is 35.36, so a single missing crossing may already exceed
    // this gap.
    expect_plane(map, 35.4);
}

TEST(Zhvmap, ALargeScatteredSurveyLosesOnlyTheLongTrianglesOfItsBorder) {
    // The fixed seed, and drawing east before north in separate statements, repeat the same points
    // in every run. Points that fall on the same quarter unit also agree in elevation, so they do
    // not contradict each other.
    std::mt19937 random(7);
    std::string points;
    for (int i = 0; i < 30000; ++i) {
        const double east = static_cast<double>(random() % 4000) / 4;
        const double north = static_cast<double>(random() % 4000) / 4;
        points += point_line(east, north, plane(east, north));
    }
    const ContourMap map = make_map(points);
    EXPECT_THAT(map.summary, HasSubstr("long triangles left off the border"));
    expect_plane(map, 30);
}

TEST(Zhvmap, ARidgeKeepsItsCrest) {
    // The crest runs from the westernmost point to the next, which therefore has one earlier neighbour only.
    EngineRun engine(
        make_map(point_line(0, 0, 20) + point_line(10, 0, 20) + point_line(12, 9, 0) + point_line(12, -9, 0)).contents,
        {{4, -9, 4, 9}});
    // The cut meets the two sloping edges at 13.33 and the crest between them at 20. Without the
    // crest as an edge, the middle point would be missing.
    ASSERT_EQ(engine.run(), " 0\r\n 3\r\n");
    EXPECT_EQ(engine.sections()[0][1].elevation, 20);
}

// The angles run from 1.6 to just under 4.6 radians, so all the spokes lie west of the hub, and
// the last point encloses it on the east. With 90 spokes the hub has 91 neighbours, over the limit
// of 80.
std::string wheel(int spokes) {
    std::string points = point_line(0, 0, 0);
    for (int i = 0; i < spokes; ++i) {
        const double angle = 1.6 + 3.0 * i / spokes;
        points += point_line(30 * std::cos(angle), 30 * std::sin(angle), 0);
    }
    return points + point_line(30, 0, 0);
}

// The bow shifts points east by 0 to 100, less than the 150 between the columns, so from west to
// east the whole first column precedes the second. Two points facing each other are then 9000
// places apart, more than 7691.
std::string two_long_columns() {
    std::string points;
    for (int north = 0; north < 9000; ++north) {
        const double bow = std::pow((north - 4500) / 450.0, 2);
        points += point_line(bow, north, 0) + point_line(bow + 150, north, 0);
    }
    return points;
}

TEST(Zhvmap, TakesEverySpreadUpToTheLimitsAndSaysWhichPointsItMerges) {
    const std::pair<std::string, std::string> cases[] = {
        {"0 0 0\n10 0 0\n0 10 6553\n", "3 points and 1 triangles, held to 0.001 in plan and 0.100 in elevation"},
        {"0 0 0\n10 0 0\n0 10 6553.4\n", "3 points and 1 triangles, held to 0.001 in plan and 0.100 in elevation"},
        {"0.4 0 1\n65534.4 0 1\n0.4 10 1\n", "3 points and 1 triangles, held to 1.000 in plan and 0.001 in elevation"},
        {"0 0 1\n30000 0 1\n0 30000 1\n0.047 0 1.097\n0 30000 1\n",
         "3 points and 1 triangles, held to 0.500 in plan and 0.001 in elevation; 2 points merged into others within "
         "0.500 "
         "in plan (line 4 into line 1, and 1 more)"},
    };
    for (const auto& [points, summary] : cases) EXPECT_EQ(make_map(points).summary, summary) << points;

    // The widest elevations come back from the map: halfway up, the triangle is at 3276.7, and near its top 6225.73.
    EngineRun engine(make_map(point_line(0, 0, 0) + point_line(10, 0, 0) + point_line(0, 10, 6553.4)).contents,
                     {{-1, 5, 11, 5}, {-1, 9.5, 11, 9.5}});
    ASSERT_EQ(engine.run(), " 0\r\n 2\r\n");
    const auto sections = engine.sections();
    for (const CutPoint point : sections.front()) EXPECT_NEAR(point.elevation, 3276.7, 0.05);
    for (const CutPoint point : sections.back()) EXPECT_NEAR(point.elevation, 6225.73, 0.05);
}

TEST(Zhvmap, RefusesWithTheReason) {
    const std::string three = "0 0 1\n10 0 1\n0,10,1\r\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {three + "\n5 5\n", "line 5 is not"},
        {three + "5 5 1 7\n", "line 4 is not"},
        {"E N Z\n" + three, "line 1 is not"},
        {three + "5 5 1E300\n", "line 4 is not"},
        {"0 0 1\n10 0 1\n", "at least three points"},
        {"0 0 1\n10 10 1\n20 20 5\n", "one straight line"},
        {three + "10 0 2\n", "lines 2 and 4 give two elevations"},
        {three + "70000 0 1\n", "the points spread over 70000 units"},
        {three + "5 5 9999\n", "the elevations spread over"},
        {"0 0 0\n10 0 0\n0 10 6553.6\n", "the elevations spread over 6553.60 units, and a map holds 6553.4"},
        // Only rounding at both ends would hold these.
        {"0 0 0\n10 0 0\n0 10 6553.45\n", "the elevations spread over 6553.45 units, and a map holds 6553.4"},
        {"0 0 1\n65534.5 0 1\n0 10 1\n", "the points spread over 65534.50 units, and a map holds 65534"},
        {wheel(90), "line 1 has more than 80 neighbours"},
        {two_long_columns(), "more than 7691 points to its west"},
    };
    for (const auto& [points, reason] : cases) {
        // A plain reference is named here because C++ before C++20 does not let a lambda capture a
        // structured binding.
        const std::string& text = points;
        EXPECT_THAT([&] { make_map(text); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason)));
    }
}

TEST(Zhvmap, ARefusalLeavesTheOldMapAlone) {
    Workspace workspace;
    const std::vector arguments{workspace.drives.host_path("SITE.TXT"), workspace.drives.host_path("SITE.C1")};
    EXPECT_EQ(run_command(arguments), 1);
    workspace.disk.write("SITE.TXT", "0 0 1\n10 0 1\n0 10 1");
    EXPECT_EQ(run_command(arguments), 0);
    const std::string map = workspace.disk.read("SITE.C1");
    workspace.disk.write("SITE.TXT", "0 0 1\n10 0 1\n0 10");
    EXPECT_EQ(run_command(arguments), 1);
    EXPECT_EQ(workspace.disk.read("SITE.C1"), map);
}

}  // namespace
}  // namespace vorentis::zhvmap
