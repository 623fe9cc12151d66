/*
 * Checks how points found at a station become a tidy section line, and how layers that cross are
 * then put in order. XSECSORT is given bare lists of points, and resolved_layer a single layer
 * with the ground above it. SURFFIX works on a whole section in a store, going from the top layer
 * down, so the result for one layer becomes the limit for the next.
 */
#include "lib/stations/section_line.h"

#include "lib/stations/surface_conflicts.h"
#include "tests/lib/stations/surveyed_project.h"

namespace vorentis {
namespace {

constexpr double TOL = 0.001;

TEST(SectionSort, SortsDropsRepeatsThinsAndSpaces) {
    // A point goes only if all points left out so far stay within about 0.01 of the new chord:
    // 0.009 passes, 0.011 doesn't. In the case ending at 2.99, the chord from 0 to 30 passes 0.007
    // from the point at 20, but 0.011 from the one at 10 that is already gone, so 20 stays.
    const struct {
        const char* what;
        // Points of a wall whose offsets agree within TOL are reduced to a foot and a top, set
        // twice TOL apart at 5 and 5.002. Their order follows the line on either side, as sorting
        // by the rounded offsets would put the top first.
        Polyline found, section;
    } cases[] = {
        {"out of order, one point twice", {{0, 5}, {-10, 9}, {0.0004, 5.0004}, {10, 8}}, {{-10, 9}, {0, 5}, {10, 8}}},
        {"an even grade", {{0, 0}, {10, 1}, {20, 2}, {30, 3}}, {{0, 0}, {30, 3}}},
        {"a level run", {{0, 4}, {10, 4}, {20, 4}}, {{0, 4}, {10, 4}, {20, 4}}},
        {"slope changes by 24%, off the chord by 0.12", {{0, 0}, {10, 1}, {20, 2.24}}, {{0, 0}, {10, 1}, {20, 2.24}}},
        {"slope changes by 1.8%, off the chord by 0.009", {{0, 0}, {10, 1}, {20, 2.018}}, {{0, 0}, {20, 2.018}}},
        {"slope changes by 26%, off the chord by 0.013",
         {{0, 0}, {10, 0.1}, {20, 0.226}},
         {{0, 0}, {10, 0.1}, {20, 0.226}}},
        {"a bend that each step hides from the last",
         {{0, 0}, {10, 1}, {20, 2.1}, {30, 3.3}, {40, 4.6}},
         {{0, 0}, {10, 1}, {20, 2.1}, {30, 3.3}, {40, 4.6}}},
        {"a point left out before would be 0.011 off",
         {{0, 0}, {10, 1.008}, {20, 2}, {30, 2.99}},
         {{0, 0}, {20, 2}, {30, 2.99}}},
        {"a kerb on a grade", {{0, 0}, {10, 1}, {10.05, 1.5}, {20, 2.5}}, {{0, 0}, {10, 1}, {10.05, 1.5}, {20, 2.5}}},
        {"a wall met from the right, with rounding against its order",
         {{20, 3}, {5 - 1e-9, 3}, {5, 1}, {5 + 1e-9, 0}, {-10, 0}},
         {{-10, 0}, {5, 0}, {5.002, 3}, {20, 3}}},
    };
    for (const auto& c : cases) EXPECT_THAT(XSECSORT(c.found, TOL).points, Follows(c.section, 1e-6)) << c.what;
}

TEST(SectionSort, GroundTooRoughForTheLastDecimalIn999PointsIsThinnedBySlopeAlone) {
    // On this parabola any chord over two points strays 0.0125 from the one between them.
    const auto parabola = [](int count) {
        Polyline points;
        for (int i = 0; i < count; ++i) points.push_back({1.0 * i, 0.0125 * i * i});
        return points;
    };
    // No point can be left out here, and 999 points just fit.
    const SortedSection kept = XSECSORT(parabola(999), TOL);
    EXPECT_EQ(kept.points.size(), 999U);
    EXPECT_FALSE(kept.roughly_thinned);

    const SortedSection rough = XSECSORT(parabola(1000), TOL);
    EXPECT_TRUE(rough.roughly_thinned);
    // A point stays where the slope beyond it differs by a quarter from that of the chord before it.
    std::vector<double> offsets(7);
    std::ranges::transform(rough.points.begin(), rough.points.begin() + 7, offsets.begin(), &SectionPoint::offset);
    // In units of 0.0125 the slopes between neighbours are 1, 3, 5, 7, 9, 11, 13. At offset 4 the
    // change from 7 to 9 is 29%, so the point stays; at 5 it is 22% and the point goes. The chord
    // from 4 to 6 then has slope 10, and the 13 beyond it keeps 6.
    EXPECT_THAT(offsets, testing::ElementsAre(0, 1, 2, 3, 4, 6, 9));
}

TEST(SurfaceConflicts, LayerIsWidenedByItsKindAndCutOffAtTheSurfaceAbove) {
    const Polyline ground{{-20, 100}, {-10, 104}, {10, 104}, {20, 98}};
    const struct {
        const char* what;
        bool absolute;
        // An absolute layer runs on at the slope of its ends: from (-5, 90) at 0.2 it falls to 87
        // at -20. A parallel one keeps its depth below the ground at each end, so 3 at offset 5
        // gives 98 - 3 = 95 at 20. Where a layer would come out above the ground it takes the
        // ground's line, as from -20 to -17.5.
        Polyline layer, resolved;
    } cases[] = {
        {"absolute, narrow", true, {{-5, 90}, {0, 91}, {5, 90.5}}, {{-20, 87}, {-5, 90}, {0, 91}, {5, 90.5}, {20, 89}}},
        {"parallel, narrow",
         false,
         {{-5, 102}, {5, 101}},
         {{-20, 98}, {-10, 102}, {-5, 102}, {5, 101}, {10, 101}, {20, 95}}},
        {"coming out on both flanks", true, {{-30, 101}, {30, 101}}, {{-20, 100}, {-17.5, 101}, {15, 101}, {20, 98}}},
        {"absolute, a single point", true, {{3, 90}}, {{-20, 90}, {3, 90}, {20, 90}}},
        {"parallel, wholly to the right", false, {{30, 96}, {40, 90}}, {{-20, 98}, {-10, 102}, {10, 102}, {20, 96}}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(resolved_layer(c.layer, c.absolute, ground, ground, TOL).points, Follows(c.resolved)) << c.what;
}

TEST(SurfaceConflicts, EachLayerYieldsToTheResolvedOneAboveAndGetsTheRoomItNeeds) {
    Workspace work;
    Project project = empty_project(10);
    for (const char* name : {"CLAY", "SAND", "ROCK"})
        project.add_surface(SurfaceClass::original, {name, 0, false, true});
    project.sections = {project.blank_section(0)};
    StationList list(project, straight({0, 0}, {0, 100}), Mark::build);
    XSECROW& section = list.project.sections[0];
    Polyline zigzag;
    // Troughs at 98 and crests at 102 lie on either side of the ground at 100, so this layer
    // crosses it eight times.
    for (int i = 0; i < 9; ++i) zigzag.push_back({10.0 * i, i % 2 == 0 ? 98.0 : 102.0});

    ProjectUpdate update(work.files);
    SectionStore store(update, list.project);
    store.write(section, 1, {{0, 100}, {80, 100}});
    store.write(section, 2, zigzag, std::vector<double>(9, 105));
    store.write(section, 4, {{0, 101}, {80, 101}});
    SURFFIX(store, list, TOL, [](double) {});

    // Five troughs, and a crossing on either side of each of the four crests.
    const Polyline clay = store.points(section, 2);
    ASSERT_EQ(clay.size(), 13U);
    // Thirteen points don't fit the ten that the project allowed, so the limit went up to 20.
    EXPECT_EQ(list.project.MNOP, 20);
    // Troughs keep their height of 105, while a crossing is a new point and gets 0.
    EXPECT_THAT(store.heights(section, 2, 4), testing::ElementsAre(105, 0, 0, 105));
    EXPECT_FALSE(section.has_data(3));
    // The layer between has no data, so ROCK, level at 101, yields to the resolved CLAY, which is
    // nowhere above 100, and takes its line throughout.
    EXPECT_THAT(store.points(section, 4), Follows(clay));
}

}  // namespace
}  // namespace vorentis
