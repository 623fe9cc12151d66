/*
 * Checks the two calculations behind the program without its screens or files. ROWCOORD turns the
 * typed lines into plan points relative to the start of their alignment, and offsets_at cuts the
 * resulting plan square to a design alignment at given stations. Most expected values come from
 * plane geometry worked out here, so a test of offsets covers both steps at once.
 */
#include "programs/klrofw/right_of_way.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/programs/klrofw/roads.h"

namespace vorentis::klrofw {
namespace {

constexpr double none = unrestricted_offset;
constexpr double pi = std::numbers::pi;
constexpr ROWPIREC gap = ROWPIREC::unrestricted();

struct Expected {
    double station, left, right;
};

// Offsets count outward on either side, so a negative one means that the line lies across the
// design alignment. Each station is asked for in a call of its own, which makes its result the
// only section returned.
void expect_offsets(const RightOfWayPlan& plan, const Alignment& design, const std::vector<Expected>& sections) {
    for (const auto& [station, left, right] : sections) {
        const RightOfWayWidths widths = offsets_at(plan, design, {station}, 0.001).sections.at(0);
        EXPECT_NEAR(widths.left, left, 0.001) << station;
        EXPECT_NEAR(widths.right, right, 0.001) << station;
    }
}

TEST(RightOfWayOffsets, AreTheSameOnATangentInEveryDirection) {
    // On the left, 150 is a quarter of the way from 30 to 50, so 35, and nothing holds between 300
    // and 500. On the right, 500 is a third of the way from 20 to 80, so 40.
    const RightOfWayLines lines{
        {}, {{100, 30}, {300, 50}, gap, {500, 40}, {700, 40}}, {{100, 60}, {400, 60}, {400, 20}, {700, 80}}};
    const PlanPoint start{500000.1, 4000000.7};
    for (const PlanPoint course : {PlanPoint{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}, {-600, 800}}) {
        const Alignment road = road_through({start, start + course});
        expect_offsets(ROWCOORD(lines, road, true), road,
                       {{99.99, none, none},
                        {100, 30, 60},
                        {150, 35, 60},
                        {300, 50, 60},
                        {400, none, 20},  // at a jog the narrower side holds
                        {500, 40, 40},
                        {700, 40, 80},
                        {700.01, none, none}});
    }
}

TEST(RightOfWayOffsets, FollowACurveOrCutAcrossIt) {
    // A quarter turn to the right of radius 500, from station 500.
    const Alignment road = road_through({{0, 0}, {0, 1000}, {1000, 1000}}, 500);
    const double PT = 500 + 250 * pi;
    const RightOfWayLines lines{{}, {{400, 50}, {1400, 50, true}}, {{500, 50}, {PT, 50, false}}};
    // The right line is a straight chord between two points 450 from the centre of the curve. Its
    // middle is 450 cos 45° = 318.2 from the centre, and a radius at an angle from the middle
    // meets it at 318.2 over the cosine of that angle. At station 700 this is 343.4, an offset of
    // 156.6.
    const auto across_chord = [](double station) {
        return 500 - 450 * std::cos(pi / 4) / std::cos((station - 500) / 500 - pi / 4);
    };
    // Halfway between two of its points the left line lies inside its arc by the middle ordinate of that chord.
    expect_offsets(ROWCOORD(lines, road, true), road,
                   {{500, 50, 50},
                    {700, 50, across_chord(700)},
                    {895, 550 * std::cos(0.01) - 500, across_chord(895)},
                    {PT, 50, 50},
                    {1400, 50, none}});

    // A chord on the outside of the curve crosses the road.
    expect_offsets(ROWCOORD({{}, {{500, 50}, {PT, 50, false}}, {}}, road, true), road,
                   {{(500 + PT) / 2, 550 * std::cos(pi / 4) - 500, none}});
}

TEST(RightOfWayOffsets, OnAHairpinEachLegKeepsToItsOwnLines) {
    // North to station 900, round a half circle of radius 100, and south again.
    const Alignment road = road_through({{0, 0}, {0, 1000}, {200, 1000}, {200, 0}}, 100);
    const double end = 1800 + 100 * pi;
    // The legs are 200 apart, so at station 300 a section reaching right would meet the return
    // leg's line at 160; the gap must still give no limit. The return leg has 40 throughout, the
    // offset at the end of the followed segment, not a value between 30 and 40.
    const std::vector<ROWPIREC> side{{0, 30}, {200, 30}, gap, {400, 30}, {800, 30}, {end, 40, true}};
    expect_offsets(ROWCOORD({{}, side, side}, road, true), road,
                   {{100, 30, 30}, {300, none, none}, {500, 30, 30}, {end - 100, 40, 40}, {end - 500, 40, 40}});
}

TEST(RightOfWayOffsets, AreMeasuredFromADesignAlignmentThatStartsElsewhere) {
    const Alignment survey = road_through({{1000, 1000}, {1000, 2000}});
    const Alignment design = road_through({{1010, 1200}, {1010, 2000}});
    const RightOfWayLines lines{{}, {{0, 30}, {1000, 80}}, {{0, 5}, {1000, 5}}};
    // Design station 0 is survey station 200, where the left line is at 40. The design road lies
    // 10 further right, which makes 50 on the left and 5 - 10 = -5 on the right.
    expect_offsets(ROWCOORD(lines, survey, true), design, {{0, 50, -5}, {800, 90, -5}});
}

TEST(RightOfWayCoordinates, AFollowedCurveGetsAPointAtEachEndAndAtEveryStep) {
    const Alignment road = road_through({{70, 80}, {70, 1080}, {1070, 1080}}, 20);  // a curve from 980 to 1011.4
    const RightOfWayLines lines{{}, {gap}, {{950, 5}, {1100, 5, true}}};
    const RightOfWayPlan plan = ROWCOORD(lines, road, true);
    EXPECT_EQ(plan.origin_easting, 70);
    EXPECT_EQ(plan.left, std::vector<COWREC>(1));
    const auto on_arc = [](double run) {
        return PlanPoint{20 - 15 * std::cos(run / 20), 980 + 15 * std::sin(run / 20)};
    };
    // The curve is 31.4 long, so steps of 10 give three points between its ends. The last point
    // lies 1100 - 980 - 10 pi = 88.6 beyond the curve, at 20 + 88.6.
    const std::vector<PlanPoint> expected{{5, 950},   on_arc(0), on_arc(10),          on_arc(20),
                                          on_arc(30), {20, 995}, {140 - 10 * pi, 995}};
    ASSERT_EQ(plan.right.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_LT(plan_distance({plan.right[i].x, plan.right[i].y}, expected[i]), 1e-6) << i;
    }
    // With false the steps are shorter: six points fall inside the curve instead of three.
    EXPECT_EQ(ROWCOORD(lines, road, false).right.size(), 10U);
}

}  // namespace
}  // namespace vorentis::klrofw
