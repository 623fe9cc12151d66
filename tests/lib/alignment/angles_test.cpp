/*
 * Checks angles as text and as numbers: printing with rounding, reading what was typed, and
 * turning each kind of course direction into an azimuth and back. The last test covers the
 * crossing of two lines.
 */
#include "lib/alignment/angles.h"

#include <gtest/gtest.h>

#include "lib/alignment/plan_geometry.h"
#include "platform/values.h"

namespace vorentis {
namespace {

TEST(Angles, EveryWholeMinutePrintsAsItself) {
    for (int minutes = 0; minutes < 360 * 60; ++minutes) {
        // Adding 100 and cutting the first digit pads the minutes: 7 becomes "107" and then "07".
        const std::string two_digits = std::to_string(100 + minutes % 60).substr(1);
        ASSERT_EQ(FNDMS(minutes / 60 + minutes % 60 / 60.0), masked("###D", minutes / 60) + two_digits + "'00\"");
    }
    // The rounding to whole seconds must carry through the minutes into the degrees, or this would
    // print 60 seconds.
    EXPECT_EQ(FNDMS(29.999999), " 30D00'00\"");
    EXPECT_EQ(FNDMS(5 + 7 / 60.0 + 9.4 / 3600), "  5D07'09\"");
}

TEST(Angles, TypedTextsAreCompletedOrRefused) {
    // A part counts only with its mark behind it, so "12D30" loses its 30 minutes and "12D30'15"
    // its 15 seconds. Without a D there is no angle.
    const std::pair<const char*, const char*> cases[]{
        {"12D30", " 12D00'00\""}, {"12D30'", " 12D30'00\""}, {"12D30'15", " 12D30'00\""}, {"12D3'5\"", " 12D03'05\""},
        {"12", "refused"},        {"1000D00'", "refused"},   {"45D60'", "refused"},       {"45D0'60\"", "refused"},
        {"-5D", "refused"},       {"5D-1'", "refused"},
    };
    for (const auto& [typed, expected] : cases) {
        const auto degrees = angle_from_text(typed);
        EXPECT_EQ(degrees ? FNDMS(*degrees) : "refused", expected) << typed;
    }
}

TEST(Angles, EachKindConvertsToAndFromItsAzimuth) {
    using enum CourseKind;
    constexpr double back = 10;
    // Deflections start from the course at 10: 30 to the left is 340. Angles start from its
    // reverse at 190: 150 to the left is 40.
    const std::pair<CourseDirection, double> cases[]{
        {{NE, 90}, 90},  {{SE, 30}, 150}, {{SW, 0}, 180},  {{NW, 30}, 330},  {{AZ, 200}, 200},
        {{DL, 30}, 340}, {{DR, 30}, 40},  {{AL, 150}, 40}, {{AR, 150}, 340},
    };
    for (const auto& [direction, azimuth] : cases) {
        EXPECT_NEAR(azimuth_of(direction, back), azimuth, 1e-9) << kind_text(direction.kind);
        const CourseDirection converted = FNANGLE(direction.kind, azimuth, back);
        EXPECT_EQ(converted.kind, direction.kind);
        EXPECT_NEAR(converted.degrees, direction.degrees, 1e-9) << kind_text(direction.kind);
    }
    // The kind asked for is only a wish: 200 lies in the south-west, and 340 is 30 to the left of
    // 10.
    EXPECT_EQ(FNANGLE(NE, 200, back).kind, SW);
    EXPECT_EQ(FNANGLE(DR, 340, back).kind, DL);
    EXPECT_EQ(FNANGLE(NE, 90 + 1e-10, back).kind, NE);
    EXPECT_EQ(FNDMS(FNANGLE(AZ, 360 - 1e-10, back).degrees), "  0D00'00\"");
}

TEST(PlanGeometry, LinesCrossAccuratelyFarFromTheOrigin) {
    const PlanPoint far{23456789.125, 12345678.5};
    // The crossing lies beyond both pairs of points, at 3 * 0.5 = 1.5, so the lines are taken as
    // endless.
    const auto crossing = FNLINEX(far, far + PlanPoint{0.5, 0.25}, far + PlanPoint{3, 0}, far + PlanPoint{3, 0.125});
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(plan_distance(*crossing, far + PlanPoint{3, 1.5}), 0, 1e-7);
    EXPECT_FALSE(FNLINEX({0, 0}, {1, 2}, {5, 0}, {7, 4}));
}

}  // namespace
}  // namespace vorentis
