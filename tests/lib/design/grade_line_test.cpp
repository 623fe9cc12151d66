/*
 * Compares elevations, required curve lengths and the drawn outline with values worked out by
 * hand, and checks how near-vertical steps are treated. The tolerance given to GradeLine decides
 * when two VPIs form such a step.
 */
#include "lib/design/grade_line.h"

#include <gtest/gtest.h>

namespace vorentis {
namespace {

/// +2 %, a crest curve of 400, -1 %, a sag curve of 200, +2 %.
GradeLine crest_and_sag() { return {{{0, 100, 0}, {1000, 120, 400}, {2000, 110, 200}, {2500, 120, 0}}, 0.001}; }

TEST(GradeLine, FollowsGradesAndParabolas) {
    // At its VPI a curve lies (change of grade x length / 8) off the grades, and a quarter of that halfway there.
    const ProfilePoint expected[] = {{-100, 98},    {0, 100},    {800, 116},  {900, 117.625},
                                     {1000, 118.5}, {1200, 118}, {1500, 115}, {2000, 110.75},
                                     {2100, 112},   {2500, 120}, {2600, 122}};
    for (const auto& [station, elevation] : expected) {
        EXPECT_NEAR(crest_and_sag().GRADEELEV(station), elevation, 1e-9) << station;
    }
}

TEST(GradeLine, RequiredLengthUsesTheKValueOfItsKindOfCurve) {
    // The length is K times the change of grade in percent: 3 * 30 for the crest and 3 * 20 for
    // the sag. The last VPI has no change of grade and needs none.
    const KValues k{20, 30};
    EXPECT_NEAR(crest_and_sag().required_length(1, k), 90, 1e-9);
    EXPECT_NEAR(crest_and_sag().required_length(2, k), 60, 1e-9);
    EXPECT_EQ(crest_and_sag().required_length(3, k), 0);
}

TEST(GradeLine, AStepIsVerticalAndTakesNoCurve) {
    // The stations 100 and 100.0001 are closer than the tolerance, so the fall of 5 gets a fixed
    // grade instead of a quotient that grows without limit.
    const GradeLine line({{0, 100, 0}, {100, 101, 0}, {100.0001, 96, 0}, {200, 96, 0}, {200, 99, 0}}, 0.001);
    EXPECT_EQ(line.grade_out(1), -32565);
    EXPECT_EQ(line.required_length(1, {20, 30}), 0);
    EXPECT_FALSE(line.takes_curve(2));
    EXPECT_NEAR(line.GRADEELEV(150), 96, 1e-9);
    EXPECT_NEAR(line.GRADEELEV(200.005), 99, 1e-9);
}

TEST(GradeLine, OutlineRunsThroughEachCurve) {
    const auto points = GradeLine({{0, 100, 0}, {100, 102, 60}, {200, 100, 0}, {300, 100, 0}}, 0.001).outline();
    std::vector<double> stations;
    for (const ProfilePoint& point : points) stations.push_back(point.station);
    ASSERT_EQ(stations, (std::vector<double>{0, 70, 95, 120, 130, 200, 300}));
    // The curve starts at 70 with 101.4. After 25 the grade has added 0.5, and the parabola takes
    // off the change of 0.04 times 25 squared over twice the length.
    EXPECT_NEAR(points[2].elevation, 101.4 + 0.02 * 25 - 0.04 * 25 * 25 / 120, 1e-9);
}

}  // namespace
}  // namespace vorentis
