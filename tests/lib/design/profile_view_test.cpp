/*
 * Checks the station axis and the visible window of a profile: labels across equations, the ranges
 * taken from ground, VPIs and ditches, and the life of a view between visits. The ranges depend on
 * the editor, which decides whose points are looked at first.
 */
#include "lib/design/profile_view.h"

#include <gtest/gtest.h>

#include "lib/design/profile_axes.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

// With true the plus stands before the last two digits, otherwise before the last three. The sign
// stays in front of the whole.
TEST(StationAxis, WritesStationsWithTheirPlus) {
    EXPECT_EQ(plus_station(1200, true), "12+00");
    EXPECT_EQ(plus_station(50, true), "0+50");
    EXPECT_EQ(plus_station(-150, true), "-1+50");
    EXPECT_EQ(plus_station(1200, false), "1+200");
    EXPECT_EQ(plus_station(5, false), "0+005");
}

TEST(StationAxis, FollowsTheEquations) {
    using Ticks = std::vector<StationTick>;
    // A tick holds the running position, the equated station and whether it is labelled. At 1100
    // the station is still 1100, and 50 further on it is 1050.
    EXPECT_EQ(
        station_ticks({{1100, 1000}}, 960, 1210, 50),
        (Ticks{{1000, 1000, true}, {1050, 1050, false}, {1100, 1100, true}, {1150, 1050, false}, {1200, 1100, true}}));
    // The first equation lies left of the view, and the second brings two labels too close together.
    EXPECT_EQ(station_ticks({{100, 50}, {1010, 1990}}, 1020, 1130, 50),
              (Ticks{{1050, 1000, true}, {1070, 2000, false}, {1120, 2050, false}}));
}

TEST(ProfileView, FullViewHoldsTheDataButNoUncontrolledPoint) {
    const ProfileSite site{{}, {{5000, 95}, {5596, 105}}};
    const WorldWindow window = profile_window({site, {{}, 0.001}, ProfileEditor::design_profile});
    // The window reaches 20 beyond the ground at both ends. Elevations of 95 to 105 are first
    // widened to 50 to 150, and the margin is added to that.
    EXPECT_DOUBLE_EQ(window.x1, 4980);
    EXPECT_DOUBLE_EQ(window.x2, 5616);
    EXPECT_NEAR(window.y1, 50 - 5.376, 0.001);
    EXPECT_NEAR(window.y2, 150 + 5.376, 0.001);
}

TEST(ProfileView, RangesStartAtTheFirstVPIOrDPIAndTheDitchesCountAMissingEndAsStationZero) {
    const std::vector<ProfilePoint> ground{{900, 95}, {1250, 121}, {1600, 120}};
    const std::vector<VPIREC> vpis{{1000, 100, 0}, {1500, 140, 0}};
    const std::vector<DPIREC> right{{1000, 100}, {1500, 104}};
    const std::vector<DPIREC> ends_uncontrolled{{1100, 99}, {1300, 98}, DPIREC::uncontrolled()};
    struct Case {
        const char* name;
        std::vector<ProfilePoint> ground;
        std::vector<VPIREC> vpis;
        ProfileEditor editor;
        PerSide<std::vector<DPIREC>> ditches;
        WorldWindow ranges;
    };
    const auto sides = [](const std::vector<DPIREC>& left, const std::vector<DPIREC>& right) {
        PerSide<std::vector<DPIREC>> ditches;
        ditches[Side::left] = left;
        ditches[Side::right] = right;
        return ditches;
    };
    using enum ProfileEditor;
    // The first point looked at sets the bottom, 10 below its elevation. With the VPIs first that
    // is 90; with the ground first it is 85 at most a start that the expected 95 does not keep.
    const std::vector<Case> cases{
        {"VPIs alone: 10 below the first", {}, vpis, design_profile, sides({}, {}), {1000, 1500, 90, 140}},
        {"the ground before the VPIs", ground, vpis, design_profile, sides({}, {}), {900, 1600, 95, 140}},
        {"one side empty", {}, {}, ditches, sides({}, right), {0, 1500, 90, 110}},
        {"a side that ends uncontrolled", {}, {}, ditches, sides(ends_uncontrolled, right), {0, 1500, 89, 109}},
        {"no DPIs: the VPIs before the ground", ground, vpis, ditches, sides({}, {}), {900, 1600, 90, 140}},
        {"nothing", {}, {}, ditches, sides({}, {}), {-100, 100, 0, 50}},
    };
    for (const Case& each : cases) {
        const ProfileSite site{{}, each.ground};
        EXPECT_EQ(profile_ranges({site, {each.vpis, 0.001}, each.editor, each.ditches}), each.ranges) << each.name;
    }
}

TEST(ProfileView, KeepsAViewThatWasMovedAndOtherwiseFollowsTheData) {
    ProfileSite site{{}, {{0, 100}}};
    // Reads `site` anew at each visit, so the points added in between are seen.
    const auto picture = [&] { return ProfilePicture{site, {{}, 0.001}}; };
    View view;
    Workspace workspace;
    const auto visit = [&](const char* script) {
        workspace.run_dialogue([&](Frame& frame) { PROFPLOT(frame, view, picture()); }, script);
    };
    visit("type E");
    // The first view was left as it was, so the next visit may widen it to the new end of the
    // ground.
    site.ground.push_back({3000, 100});
    visit("type E");
    EXPECT_GT(view.window.x2, 3000);

    // PGUP changes the view by hand. From then on new ground must not move the window, until *
    // brings back the full view.
    visit("key PGUP\ntype E");
    const WorldWindow zoomed = view.window;
    site.ground.push_back({6000, 100});
    visit("type E");
    EXPECT_EQ(view.window, zoomed);
    visit("type *E");
    EXPECT_GT(view.window.x2, 6000);
}

}  // namespace
}  // namespace vorentis
