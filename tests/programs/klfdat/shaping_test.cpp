/*
 * Tests the geometry behind the editor and the generation directly, with neither screen nor files.
 * PTGEN turns entered shots into a whole layer, SHOTCHK judges a single shot against its
 * neighbours, pinning finds where a slope meets a surface, and LayerStrip interpolates a layer
 * between two controls. The surfaces have simple slopes, so that the expected points can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "programs/klfdat/layer_interpolation.h"
#include "programs/klfdat/layer_shaping.h"
#include "programs/klfdat/pinning.h"
#include "tests/support/surveyed_job.h"

namespace vorentis::klfdat {
namespace {

constexpr double TOL = 0.001;
// Left of the centre this is 104 + x / 10, right of it 104 - x / 5.
const Polyline ridge{{-40, 100}, {0, 104}, {40, 96}};

// The remaining fields keep their defaults: no instrument height, and marked as entered and not
// generated.
Shots entered(const Polyline& points) {
    Shots shots;
    for (const SectionPoint& point : points) shots.push_back({point.offset, point.elevation});
    return shots;
}

TEST(PointGeneration, ShapesALayerByItsBoundaryTypeAndItsNeighbours) {
    using enum PointGeneration;
    // The overlying surfaces are listed from the nearest upward; the surface beneath comes last.
    const Neighbours under_ridge{ridge, {ridge}, {}};
    const Polyline lens{{-10, 95}, {10, 95}};
    const struct {
        const char* what;
        Polyline shots;
        PointGeneration generation;
        Neighbours neighbours;
        const char* expected;
    } cases[]{
        {"one depth all across", {{10, 100}}, parallel, under_ridge, "-40/98 0/102 10/100 40/94"},
        {"depths 1 and 3, entered backwards",
         {{20, 97}, {-20, 101}},
         parallel,
         under_ridge,
         "-40/99 -20/101 0/102 20/97 40/93"},
        {"prolonged, then cut by the ground",
         {{-10, 98}, {10, 98}},
         absolute,
         under_ridge,
         "-40/98 -10/98 10/98 30/98 40/96"},
        {"a face going down has no bottom",
         {{0, 95}, {10, 95}, {10, 90}},
         absolute,
         under_ridge,
         "-40/95 0/95 10/95 10/90 40/-9999"},
        {"left as entered", {{-10, 98}, {10, 97}}, off, under_ridge, "-10/98 10/97"},
        {"cut only where a narrow cover lies",
         {{-30, 97}, {30, 97}},
         off,
         {ridge, {lens, ridge}, {}},
         "-30/97 -10/97 -10/95 10/95 10/97 30/97"},
        {"untouched by a narrow floor below it", {{-30, 97}, {30, 97}}, off, {ridge, {ridge}, lens}, "-30/97 30/97"},
        {"lifted onto the floor",
         {{-20, 97}, {0, 93}},
         off,
         {ridge, {ridge}, {{-40, 95}, {40, 95}}},
         "-20/97 -10/95 0/95"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(outline_text(outline(PTGEN(entered(each.shots), each.generation, each.neighbours, TOL))),
                  each.expected)
            << each.what;
    }
}

TEST(PointGeneration, StartsAfreshFromTheEnteredShotsAndKeepsTheirInstrumentHeights) {
    const Neighbours neighbours{ridge, {ridge}, {}};
    Shots layer = PTGEN({{10, 100, 107}}, PointGeneration::parallel, neighbours, TOL);
    // Index 2 is the entered shot; the others were generated. At 99 it lies 3 below the ridge, and
    // the new depth must apply everywhere: generated points kept from the first pass would hold
    // the old depth of 2.
    layer[2].elevation = 99;
    const Shots expected{{-40, 97, 0, false}, {0, 101, 0, false}, {10, 99, 107, true}, {40, 93, 0, false}};
    EXPECT_EQ(PTGEN(layer, PointGeneration::parallel, neighbours, TOL), expected);
}

TEST(ShotCheck, HeedsTheNearestNeighbourThatReachesTheShot) {
    const Polyline lens{{-10, 95}, {10, 95}};
    const Neighbours of_layer{ridge, {lens, ridge}, {{-40, 90}, {40, 90}}};
    EXPECT_EQ(SHOTCHK({0, 95.01}, of_layer, TOL), ShotFault::above_overlying);
    EXPECT_EQ(SHOTCHK({20, 99}, of_layer, TOL), ShotFault::none);
    EXPECT_EQ(SHOTCHK({20, 100.01}, of_layer, TOL), ShotFault::above_overlying);
    // A layer shot below the surface beneath it is not reported; that fault is for the ground,
    // which has nothing above it.
    EXPECT_EQ(SHOTCHK({0, 80}, of_layer, TOL), ShotFault::none);

    const Neighbours of_ground{{}, {}, lens};
    EXPECT_EQ(SHOTCHK({0, 94.99}, of_ground, TOL), ShotFault::below_underlying);
    EXPECT_EQ(SHOTCHK({-20, 90}, of_ground, TOL), ShotFault::none);
}

TEST(Pinning, ASlopeRunsOutwardToTheFirstPlaceWhereItMeetsTheTarget) {
    const Polyline terraces{{-40, 90}, {20, 90}, {20, 92}, {30, 92}, {40, 80}};
    const auto hit = [&](Outward outward, double percent) {
        const auto shot = pinned_by_slope({0, 100}, outward, percent, terraces, TOL);
        return shot ? outline_text({shot->point()}) : "none";
    };
    // From 0/100 the line falls to 90 at -20. On the right, 45 percent gives 91 at 20, within the
    // vertical face from 90 to 92, while 32 percent passes above the face and meets the upper
    // terrace at 25.
    EXPECT_EQ(hit(Outward::left, -50), "-20/90");
    EXPECT_EQ(hit(Outward::right, -45), "20/91");
    EXPECT_EQ(hit(Outward::right, -32), "25/92");
    EXPECT_EQ(hit(Outward::right, 50), "none");
    // A ratio of 0 is a vertical line; a large finite percentage stands for it instead of a
    // division by zero.
    EXPECT_EQ(percent_of_ratio(0), 100000);
}

TEST(LayerStrip, AParallelLayerKeepsItsThicknessUnderEveryPointOfTheGround) {
    // The ground bends so gently that thinning would otherwise take the points under it.
    const Polyline ground{{-30, 100}, {-10, 110}, {10, 121}, {20, 127}, {30, 132}};
    // The controls lie 1 and 5 below the ridge, so a quarter of the way the depth is 1 + 0.25 * 4
    // = 2.
    const ControlLayer shallow{ridge, {{-40, 99}, {0, 103}, {40, 95}}};
    const ControlLayer deep{ridge, {{-40, 95}, {0, 99}, {40, 91}}};
    const LayerStrip strip(shallow, deep, false, TOL);
    EXPECT_EQ(outline_text(strip.thinned(strip.cut(0.25, ground), ground)), "-30/98 -10/108 10/119 20/125 30/130");
}

TEST(LayerStrip, APocketThatBothControlsShowMovesAlongBetweenThem) {
    const Polyline flat{{-40, 100}, {40, 100}};
    const LayerStrip strip({flat, {{-40, 99}, {-10, 95}, {40, 99}}}, {flat, {{-40, 99}, {0, 93}, {40, 99}}}, false,
                           TOL);
    // The lowest points are paired, giving one at -5/94; interpolating at fixed offsets would
    // leave bends at both -10 and 0.
    EXPECT_EQ(outline_text(strip.cut(0.5, flat)), "-40/99 -5/94 40/99");
}

TEST(LayerStrip, AnAbsoluteLayerIsFittedToTheWidthOfTheGroundAndThinned) {
    const ControlLayer low{ridge, {{-20, 80}, {0, 82}, {20, 84}}};
    const ControlLayer high{ridge, {{-20, 84}, {0, 86}, {20, 88}}};
    const Polyline ground{{-30, 100}, {15, 100}};
    const LayerStrip strip(low, high, true, TOL);
    const Polyline cut = strip.cut(0.5, ground);
    // Half way the layer is 84 + x / 10. It is prolonged to -30 and ends at 15, where the ground
    // ends; the points from -20 to 0 lie on the same straight line and are thinned out.
    EXPECT_EQ(outline_text(cut), "-30/81 -20/82 -10/83 0/84 10/85 15/85.5");
    EXPECT_EQ(outline_text(strip.thinned(cut, ground)), "-30/81 10/85 15/85.5");
}

}  // namespace
}  // namespace vorentis::klfdat
