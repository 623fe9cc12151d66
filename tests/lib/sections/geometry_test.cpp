/*
 * Checks crossings, elevations and clipping on small figures that can be worked out by hand, then
 * clips random ground lines against each other. The random test needs no stored answers: at each
 * sampled offset the clipped line must have the lower or the higher of the elevations that
 * SURFELEV finds on the two inputs.
 */
#include "lib/sections/geometry.h"

#include <gtest/gtest.h>

#include <random>

namespace vorentis {
namespace {

constexpr double TOL = 0.001;

TEST(Geometry, CrossingsAndElevations) {
    // The lines are at most 0.01 apart at elevation 9000, so finding the crossing halfway along,
    // at 100.5, shows that large elevations don't swamp small differences.
    const auto high = SEGCROSS({100, 9000}, {101, 9000.02}, {100, 9000.01}, {101, 9000.01}, TOL);
    EXPECT_NEAR(high.value().offset, 100.5, 1e-6);
    EXPECT_FALSE(SEGCROSS({0, 0}, {10, 1}, {0, 5}, {20, 7}, TOL));

    const Polyline step{{0, 10}, {10, 20}, {10, 30}, {20, 30}};
    // Segment 1 is a vertical face without a single elevation, so the middle of 20 and 30 is
    // returned, even for offset 3.
    EXPECT_EQ(SECTELEV(3, step, 1, TOL), 25);
    // Left of the line its first segment is extended: 10 - 5 = 5. An offset of 10.0005 is within
    // TOL of the face and gets the elevation of the face's first point, 20.
    EXPECT_EQ(SURFELEV(-5, step, TOL), 5);
    EXPECT_EQ(SURFELEV(10.0005, step, TOL), 20);
    EXPECT_EQ(SURFELEV(15, step, TOL), 30);
}

TEST(Clip, KeepsCornersCrossingsAndFaces) {
    struct Case {
        const char* name;
        Polyline subject;
        Keep side;
        Polyline points;
        std::vector<int> sources;
    };
    const Polyline limit{{-10, 0}, {10, 0}};
    // A source is the index of a point of the subject, or -1 for a crossing. An end of the line
    // keeps its index even if clipping moves it: in the face case (5, 2) comes down to (5, 0),
    // still as source 3.
    const std::vector<Case> cases{
        {"corner on the limit", {{-5, 2}, {0, 0}, {5, 2}}, Keep::above, {{-5, 2}, {0, 0}, {5, 2}}, {0, 1, 2}},
        {"peak cut off",
         {{-4, -1}, {0, 1}, {4, -1}},
         Keep::below,
         {{-4, -1}, {-2, 0}, {2, 0}, {4, -1}},
         {0, -1, -1, 2}},
        {"wider than the limit", {{-20, -4}, {20, -8}}, Keep::below, {{-10, -5}, {10, -7}}, {0, 1}},
        {"face", {{-5, -2}, {0, -2}, {0, 2}, {5, 2}}, Keep::below, {{-5, -2}, {0, -2}, {0, 0}, {5, 0}}, {0, 1, -1, 3}},
        {"no overlap", {{11, 0}, {12, 0}}, Keep::below, {}, {}},
    };
    for (const Case& each : cases) {
        const ClippedSurface clipped = CLIPSURF(each.subject, limit, each.side, TOL);
        EXPECT_EQ(clipped.points, each.points) << each.name;
        EXPECT_EQ(clipped.sources, each.sources) << each.name;
    }
}

TEST(Clip, IsTheEnvelopeOfRandomGroundAtHighElevation) {
    std::mt19937 random(7);
    const auto ground = [&] {
        Polyline line;
        // Steps are at most 9, so a line from -60 reaches at least 51, and the offsets sampled
        // below, -47.995 to 47.705, lie within both lines.
        for (int cm = -6000; cm < 6000; cm += 1 + random() % 900)
            line.push_back({cm / 100.0, 9000 + random() % 5 / 2.0});
        return line;
    };
    for (int round = 0; round < 100; ++round) {
        const Polyline subject = ground();
        const Polyline limit = ground();
        const Polyline lower = CLIPSURF(subject, limit, Keep::below, TOL).points;
        const Polyline upper = CLIPSURF(subject, limit, Keep::above, TOL).points;
        for (int step = -160; step < 160; ++step) {
            // Ground points lie on whole hundredths; the extra 0.005 keeps the samples off them.
            const double offset = step * 0.3 + 0.005;
            const double one = SURFELEV(offset, subject, 1e-9);
            const double other = SURFELEV(offset, limit, 1e-9);
            ASSERT_NEAR(SURFELEV(offset, lower, 1e-9), std::min(one, other), 2 * TOL);
            ASSERT_NEAR(SURFELEV(offset, upper, 1e-9), std::max(one, other), 2 * TOL);
        }
    }
}

}  // namespace
}  // namespace vorentis
