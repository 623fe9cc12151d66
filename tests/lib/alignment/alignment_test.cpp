/*
 * Compares the alignment geometry with results found another way: a drive along the curvature in
 * small steps, the formulas of a circular curve, and layouts simple enough to work out by hand. An
 * Alignment gets its stations from `restation` before `ALIGNGEOM` turns it into the element table,
 * from which positions and overlaps are then taken.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lib/alignment/plan_view.h"
#include "lib/alignment/superelevation.h"

namespace vorentis {
namespace {

using std::numbers::pi;

/// Left with unequal spirals, right across due west with one spiral, then a simple curve; at state-plane size.
Alignment winding_road() {
    // Coordinates in the millions leave fewer digits for the fractions, so a calculation that
    // loses accuracy far from the origin would miss the tolerances.
    const PlanPoint start{2345678.123, 1234567.89};
    Alignment road{{.point = start, .station = 1000},
                   {.point = start + PlanPoint{-900, 1200}, .radius = 600, .spiral_in = 150, .spiral_out = 320},
                   {.point = start + PlanPoint{-2900, 700}, .radius = 900, .spiral_out = 200},
                   {.point = start + PlanPoint{-4200, 1600}, .radius = 400},
                   {.point = start + PlanPoint{-4000, 2500}}};
    // Only the first point has a station of its own, 1000; the others follow from the geometry,
    // and the element table depends on them.
    restation(road);
    return road;
}

/// The curvature, positive to the left, which rises and falls evenly along a spiral.
double curvature_at(const ElementTable& table, double station) {
    for (const AlignmentElement& element : table) {
        // Stations on a straight course, and points without a curve, where TS and ST coincide,
        // fall through to a curvature of 0.
        if (station <= element.TS.station || station >= element.ST.station) continue;
        double share = 1;
        // Without an entry spiral SC lies at TS, so this condition fails and the spiral length of
        // zero is not divided by.
        if (station < element.SC.station) share = (station - element.TS.station) / element.curve.in.length;
        if (station > element.CS.station) share = (element.ST.station - station) / element.curve.out.length;
        return sign_of(element.turn) * share / element.curve.radius;
    }
    return 0;
}

TEST(Alignment, PositionsMatchADriveAlongTheCurvature) {
    const Alignment road = winding_road();
    // With the first point as origin the drive can start at 0,0 and must end at -4000,2500.
    const ElementTable table = ALIGNGEOM(road, road.front().point);
    // The drive stops at each joint of spiral and arc, so no step runs across a change in the law
    // of curvature. Joints that coincide give steps of length 0, which change nothing.
    std::vector<double> stops{road.front().station};
    for (const AlignmentElement& element : table) {
        stops.insert(stops.end(), {element.TS.station, element.SC.station, element.CS.station, element.ST.station});
    }

    PlanPoint reached;
    double heading = std::atan2(1200, -900);
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        constexpr int steps = 4000;
        const double step = (stops[stop] - stops[stop - 1]) / steps;
        for (int i = 1; i <= steps; ++i) {
            const double station = stops[stop - 1] + i * step;
            // The curvature is linear between two stops, so its value in the middle of the step
            // gives the exact turn.
            const double turn = curvature_at(table, station - step / 2) * step;
            // Moves along the mean heading of the step, which is the direction of the chord of an
            // arc.
            reached = reached + PlanPoint{step * std::cos(heading + turn / 2), step * std::sin(heading + turn / 2)};
            heading += turn;
            const StationPosition position = STAPOS(table, station);
            ASSERT_NEAR(plan_distance(position.point, reached), 0, 1e-4) << station;
            // The normal points to the right, 90 degrees less than the heading. `remainder`
            // removes full turns, by which the two angles may differ.
            ASSERT_NEAR(std::remainder(position.normal - (heading - pi / 2), 2 * pi), 0, 1e-6) << station;
        }
    }
    EXPECT_NEAR(plan_distance(reached, {-4000, 2500}), 0, 1e-4);
}

TEST(Alignment, TheEndCoursesAreProlongedAndOffsetsArePositiveToTheRight) {
    // The course runs due north. Station 900 is 100 before its start, at 100,100, and 30 to the
    // right of that is 130,100.
    const ElementTable north = ALIGNGEOM({{.point{100, 200}, .station = 1000}, {.point{100, 700}, .station = 1500}});
    EXPECT_NEAR(plan_distance(STAPOS(north, 900).at_offset(30), {130, 100}), 0, 1e-9);
    EXPECT_NEAR(plan_distance(STAPOS(north, 1600).at_offset(-30), {70, 800}), 0, 1e-9);
}

TEST(Curve, EveryQuantityGivesTheSameRadius) {
    using enum CurveQuantity;
    // R = 1000 at 60 degrees.
    const std::pair<CurveQuantity, double> cases[]{
        {arc_degree, 5.7295780}, {chord_degree, 5.7319680}, {tangent, 577.35027},  {radius, 1000}, {length, 1047.19755},
        {chord, 1000},           {external, 154.70054},     {ordinate, 133.97460},
    };
    for (const auto& [quantity, value] : cases) {
        // The turn is to the right, hence negative, and the radius is positive all the same. The
        // next three lines show what has no radius: a quantity of zero, no turn, and a half
        // circle.
        EXPECT_NEAR(radius_from(quantity, value, -pi / 3, 0, true).value(), 1000, 1e-4);
        EXPECT_FALSE(radius_from(quantity, 0, pi / 3, 0, true));
        EXPECT_FALSE(radius_from(quantity, value, 0, 0, true));
        EXPECT_FALSE(radius_from(quantity, value, -pi, 0, true));
    }
    // Spirals that add up to 400 take half their length from the arc: 1047.19755 - 200 =
    // 847.19755.
    EXPECT_NEAR(radius_from(length, 847.19755, pi / 3, 400, true).value(), 1000, 1e-4);
    // With false the arc measures 10 instead of 100: 10 / 114.5916 radians are 5 degrees.
    EXPECT_EQ(arc_degree_text(114.5916, false), "  5D00'00\"");
    EXPECT_EQ(chord_degree_text(100, true), " 60D00'00\"");
    // A radius hardly longer than half the chord of 100 counts as too short already.
    EXPECT_EQ(chord_degree_text(50.0005, true), " UNDEFINED");
}

TEST(Overlaps, TransitionsCountAndTouchingDoesNot) {
    // Two right angles 200 apart, with tangents of 100: the curves just touch, 200 from either end.
    Alignment road{{.point{0, 0}}, {.point{0, 300}, .radius = 100}, {.point{200, 300}, .radius = 100}, {{200, 0}}};
    restation(road);
    const auto overlaps = [&](const SUPREC& in, const SUPREC& out) {
        return find_overlaps(ALIGNGEOM(road), {{}, {6, in, out}, {}, {}}, 0.001);
    };
    using Flags = std::vector<Overlap>;
    EXPECT_EQ(overlaps({.TR = 50, .S = 400}, {.TR = 0, .S = 50}), Flags(4));
    // One unit more on either side is an overlap, and it is flagged at both points concerned: the
    // first gets `next`, the third `previous`, and the curve between them both.
    EXPECT_EQ(overlaps({.TR = 50, .S = 401}, {.TR = 1, .S = 50}),
              (Flags{{.next = true}, {true, true}, {.previous = true}, {}}));

    // A right angle at radius 10 is 15.7 long, but the spirals need half of 40, so no arc is left
    // between them.
    road[1] = {.point{0, 300}, .radius = 10, .spiral_in = 20, .spiral_out = 20};
    restation(road);
    EXPECT_EQ(overlaps({}, {}), (Flags{{}, {.itself = true}, {}, {}}));
}

TEST(PlanView, TheFullViewHoldsWideAndTallPlansAtOneScale) {
    PlanExtents extents({10, 10});
    extents.include({{.point{1000, 100}}});
    const WorldWindow wide = extents.home_window();
    // The centre 500,50 shows that 0,0 belongs to the extents although only 1000,100 was included.
    EXPECT_NEAR(wide.x1, -33.56, 0.01);
    EXPECT_NEAR(wide.x2, 1033.56, 0.01);
    EXPECT_NEAR(wide.y1, 50 - 345.34, 0.01);

    // Extents only grow: the width of 1000 from the first call still sets the centre at 500.
    extents.include({{.point{0, 3720}}});
    const WorldWindow tall = extents.home_window();
    EXPECT_NEAR(tall.x2, 500 + 4320, 0.01);
    EXPECT_NEAR(tall.y2, 1860 + 2796.12, 0.01);
}

}  // namespace
}  // namespace vorentis
