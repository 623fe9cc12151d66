#include "programs/klcoor/end_areas.h"

#include "programs/klcoor/columns.h"
#include "tests/programs/klcoor/matchers.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis::klcoor {
namespace {

using testing::ElementsAre;

constexpr double TOL = 0.001;
const auto nothing = IsArea(0, 0);
const std::vector<SURFROW> three_materials{{"TOPSOIL", 0, true}, {"SOIL"}, {"ROCK"}};

TEST(EndAreas, AreExactAtStepsTouchesAndCrossings) {
    EXPECT_THAT(POLYAREA({{-20, 0}, {-20, -3}, {20, -3}, {20, 0}}, level(0), TOL), IsArea(120, 0));
    // Two triangles that touch the line at a corner, and one above it that does not count.
    EXPECT_THAT(POLYAREA({{0, 0}, {3, -2}, {6, 0}, {9, -4}, {15, 4}, {18, 0}}, level(0), TOL), IsArea(18, 7));
    EXPECT_THAT(POLYAREA({{0, -1}, {10, -1}}, {{6, 0}, {30, 0}}, TOL), IsArea(4, 8));
    EXPECT_THAT(POLYAREA({}, level(0), TOL), nothing);
}

TEST(EndAreas, ShareTheCutAmongTheMaterialsAndStripUnderAFill) {
    const struct {
        const char* what;
        double grade;
        std::vector<Polyline> originals;
        std::vector<double> cuts;
        double fill;
    } cases[] = {
        {"cut", -7, {level(0), level(-1), level(-4)}, {20, 60, 60}, 0},
        {"fill", 2, {level(0), level(-1), level(-4)}, {20, 0, 0}, 60},
        {"grade inside the topsoil", -0.25, {level(0), level(-1), level(-4)}, {20, 0, 0}, 15},
        {"cut without soil", -7, {level(0), {}, level(-4)}, {80, 0, 60}, 0},
        {"fill without soil", 2, {level(0), {}, level(-4)}, {80, 0, 0}, 120},
        {"fill with nothing to strip to", 2, {level(0), {}, {}}, {0, 0, 0}, 40},
        {"soil under half of a cut", -7, {level(0), level(-1, 5), level(-4)}, {50, 30, 60}, 0},
        {"soil under half of a fill", 2, {level(0), level(-1, 5), level(-4)}, {10, 0, 0}, 50},
        {"rock surveyed above the soil", -7, {level(0), level(-1), level(-0.5)}, {20, 0, 120}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const VOLREC areas =
            ENDAREA(TestRoad(three_materials).project, {c.originals, {level(c.grade, 10)}}, TOL).earthwork.value();
        EXPECT_THAT(areas.materials, ElementsAre(IsArea(c.cuts[0], 0), IsArea(c.cuts[1], 0), IsArea(c.cuts[2], 0)));
        EXPECT_THAT(fill_of(areas), IsArea(c.fill, 0));
        EXPECT_EQ(areas.first, c.grade);
    }
}

TEST(EndAreas, StrippingDigsThroughWhatLiesOnTheStrippedLayerAndBooksEachMaterialItsOwn) {
    // Sand 1 deep over stripped peat 1 deep over clay, under a design 20 wide.
    const Project project = TestRoad({{"SAND"}, {"PEAT", 0, true}, {"CLAY"}}).project;
    const struct {
        double grade;
        std::vector<double> cuts;
        double fill;
    } cases[] = {{2, {20, 20, 0}, 80}, {-0.5, {20, 20, 0}, 30}, {-1.5, {20, 20, 0}, 10}, {-3, {20, 20, 20}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        const VOLREC areas =
            ENDAREA(project, {{level(0), level(-1), level(-2)}, {level(c.grade, 10)}}, TOL).earthwork.value();
        EXPECT_THAT(areas.materials, ElementsAre(IsArea(c.cuts[0], 0), IsArea(c.cuts[1], 0), IsArea(c.cuts[2], 0)));
        EXPECT_THAT(fill_of(areas), IsArea(c.fill, 0));
    }
}

TEST(EndAreas, AStrippedLayerIsDugDownToOnlyWhereItHasThickness) {
    // Sand 1 deep over stripped peat 1 deep for |x| <= 5, thinning out to nothing at 8, under a fill 1.5 high that
    // catches at 15. The sand is dug only where peat lies beneath it, 16 wide; the peat is 2 (5 + 1.5) = 13. The
    // fill stands on the clay there and on the sand beyond: 40.5 + 16 + 13.
    const Project project = TestRoad({{"SAND"}, {"PEAT", 0, true}, {"CLAY"}}).project;
    const Polyline clay{{-100, 99}, {-8, 99}, {-5, 98}, {5, 98}, {8, 99}, {100, 99}};
    const Polyline fill{{-15, 100}, {-12, 101.5}, {12, 101.5}, {15, 100}};
    const VOLREC areas = ENDAREA(project, {{level(100), level(99), clay}, {fill}}, TOL).earthwork.value();
    EXPECT_THAT(areas.materials, ElementsAre(IsArea(16, 0), IsArea(13, 0), nothing));
    EXPECT_THAT(fill_of(areas), IsArea(40.5 + 16 + 13, 0));
}

TEST(EndAreas, AnUndercutTakesOutOnlyWhatLiesBelowTheStrippedGround) {
    // A fill 1.5 high and 24 wide with 2:1 slopes, over topsoil 1 deep that is stripped, and an undercut 20 wide.
    const Project project = TestRoad({{"TOPSOIL", 0, true}, {"SOIL"}}, {"SUBGRADE", "UNDERCUT"}).project;
    const Polyline subgrade{{-15, 100}, {-12, 101.5}, {12, 101.5}, {15, 100}};
    const auto undercut = [](double bottom) -> Polyline {
        return {{-12, 101.5}, {-10, bottom}, {10, bottom}, {12, 101.5}};
    };
    const std::vector<Polyline> originals{level(100), level(99)};
    const StationAreas two_down = ENDAREA(project, {originals, {subgrade, undercut(99.5)}}, TOL);
    EXPECT_THAT(two_down.earthwork.value().materials, ElementsAre(IsArea(30, 0), nothing));
    EXPECT_THAT(fill_of(two_down.earthwork.value()), IsArea(40.5 + 30, 0));
    EXPECT_THAT(two_down.undercut.value().materials, ElementsAre(nothing, nothing));
    // 3 down, the undercut reaches 0.5 below the stripped ground, which it meets 10 1/3 out.
    const StationAreas three_down = ENDAREA(project, {originals, {subgrade, undercut(98.5)}}, TOL);
    EXPECT_THAT(three_down.undercut.value().materials, ElementsAre(nothing, IsArea(10 + 1.0 / 6, 0)));
}

TEST(EndAreas, MeasurePavementAndUndercutFromTheSurfaceAbove) {
    const Project project = TestRoad({{"SOIL"}, {"ROCK"}}, {"TOP", "SUBGRADE", "UNDERCUT"}).project;
    const Polyline top{{-12, -5}, {-10, -4}, {10, -4}, {12, -5}};
    // The ends stand off the ground, as they do when a survey is too short.
    const Polyline subgrade = level(-5, 15);
    const Polyline undercut{{0, -5}, {0, -8}, {10, -8}, {10, -5}};
    const StationAreas areas = ENDAREA(project, {{level(0), level(-6)}, {top, subgrade, undercut}}, TOL);
    EXPECT_THAT(areas.pavement.value().layers, ElementsAre(IsArea(22, 0)));
    EXPECT_THAT(areas.earthwork.value().materials, ElementsAre(IsArea(150, 0), nothing));
    EXPECT_THAT(areas.undercut.value().materials, ElementsAre(IsArea(10, 5), IsArea(20, 5)));
}

TEST(EndAreas, EachActualSurfaceStartsFromWhatTheLastOneLeft) {
    const Project project = TestRoad({{"SOIL"}, {"ROCK"}}, {}, {"MAY", "JUNE", "JULY", "AUGUST"}).project;
    const std::vector<Polyline> stages{level(-3, 20), {}, level(-1, 20), level(-4, 30)};
    const auto areas = ENDAREA(project, {{level(0), level(-2)}, {}, stages}, TOL).actual;
    EXPECT_THAT(areas[0].value().whole.materials, ElementsAre(IsArea(80, 0), IsArea(40, 0)));
    EXPECT_FALSE(areas[1]);
    EXPECT_THAT(fill_of(areas[2].value().whole), IsArea(80, 0));
    // Rock that was taken out in May does not come back with July's fill.
    EXPECT_THAT(areas[3].value().whole.materials, ElementsAre(IsArea(80 + 40, 0), IsArea(40 + 40, 0)));
    EXPECT_EQ(areas[3].value().inside_overbreak, areas[3].value().whole);
}

TEST(EndAreas, ALayerSurveyedAboveTheGroundStaysUnderItWhenAFillIsPlacedOnIt) {
    // Rock at 97, but surveyed at 101 over |x| <= 5: it lies on the ground at 100. The first stage fills 2 over 20,
    // the second digs exactly that fill out again, which is soil and no rock.
    const Project project = TestRoad({{"SOIL"}, {"ROCK"}}, {}, {"FILLED", "DUG"}).project;
    const Polyline rock{{-100, 97}, {-6, 97}, {-5, 101}, {5, 101}, {6, 97}, {100, 97}};
    const auto areas = ENDAREA(project, {{level(100), rock}, {}, {level(102, 10), level(100, 10)}}, TOL).actual;
    EXPECT_THAT(fill_of(areas[0].value().whole), IsArea(40, 0));
    EXPECT_THAT(areas[0].value().whole.materials, ElementsAre(nothing, nothing));
    EXPECT_THAT(areas[1].value().whole.materials, ElementsAre(IsArea(40, 0), nothing));
    EXPECT_THAT(fill_of(areas[1].value().whole), nothing);
}

TEST(EndAreas, WhatAStageFilledInAfterStrippingIsNotStrippedAgain) {
    // Topsoil 1 deep and stripped over soil. May fills to 102 over 20: the topsoil is stripped, 20, and filled, 3 x
    // 20. June fills to 103 over 30: over May's width only the 1 on top is filled; beyond it the topsoil is still
    // there, 10, and is stripped and filled, 4 x 10.
    const Project stripped_on_top = TestRoad({{"TOPSOIL", 0, true}, {"SOIL"}}, {}, {"MAY", "JUNE"}).project;
    const auto on_top = ENDAREA(stripped_on_top, {{level(100), level(99)}, {}, {level(102, 10), level(103, 15)}}, TOL);
    EXPECT_THAT(on_top.actual[0].value().whole.materials, ElementsAre(IsArea(20, 0), nothing));
    EXPECT_THAT(fill_of(on_top.actual[0].value().whole), IsArea(60, 0));
    EXPECT_THAT(on_top.actual[1].value().whole.materials, ElementsAre(IsArea(10, 0), nothing));
    EXPECT_THAT(fill_of(on_top.actual[1].value().whole), IsArea(20 + 40, 0));
    // Muck 2 deep and stripped under topsoil 1 deep. May grades to 99.5 over 20: down to the muck's bottom at 97,
    // topsoil 20 and muck 40, and back up, 2.5 x 20. June digs to 98: 1.5 x 20 of what May filled in, booked as the
    // top material; no muck is left to strip.
    const Project stripped_below = TestRoad({{"TOPSOIL"}, {"MUCK", 0, true}, {"ROCK"}}, {}, {"MAY", "JUNE"}).project;
    const auto below =
        ENDAREA(stripped_below, {{level(100), level(99), level(97)}, {}, {level(99.5, 10), level(98, 10)}}, TOL);
    EXPECT_THAT(below.actual[0].value().whole.materials, ElementsAre(IsArea(20, 0), IsArea(40, 0), nothing));
    EXPECT_THAT(fill_of(below.actual[0].value().whole), IsArea(50, 0));
    EXPECT_THAT(below.actual[1].value().whole.materials, ElementsAre(IsArea(30, 0), nothing, nothing));
    EXPECT_THAT(fill_of(below.actual[1].value().whole), nothing);
}

TEST(EndAreas, UnderTheOverbreakLineNothingIsRefilledThatTheActualDidNotFill) {
    // Topsoil 1 deep and stripped over soil; a cut to 95 with 1:1 slopes and an overbreak distance of 1, so the line
    // runs (12, 95), (13, 95), (18, 100). The actual is dug to 95 between vertical faces at 20.
    const Project project = TestRoad({{"TOPSOIL", 0, true}, {"SOIL"}}, {"SUBGRADE", "OVERBREAK"}, {"DUG"}).project;
    const Polyline cut{{-17, 100}, {-12, 95}, {12, 95}, {17, 100}};
    const Polyline line{{-18, 100}, {-13, 95}, {-12, 95}, {12, 95}, {13, 95}, {18, 100}};
    const Polyline dug{{-20, 100}, {-20, 95}, {20, 95}, {20, 100}};
    const ActualAreas areas = ENDAREA(project, {{level(100), level(99)}, {cut, line}, {dug}}, TOL).actual[0].value();
    EXPECT_THAT(areas.whole.materials, ElementsAre(IsArea(40, 0), IsArea(160, 0)));
    EXPECT_THAT(fill_of(areas.whole), nothing);
    // The topsoil over 34, and above the line from 17 to 18 a triangle of 1/2 on either side; the soil 24 x 4 under
    // the road, 4 under either step and 8 under either slope to the topsoil.
    EXPECT_THAT(areas.inside_overbreak.materials, ElementsAre(IsArea(35, 0), IsArea(120, 0)));
    EXPECT_THAT(fill_of(areas.inside_overbreak), nothing);
}

TEST(EndAreas, TheOverbreakLineLimitsWhatIsPaidBehindACutSlope) {
    const Project project = TestRoad({{"ROCK"}}, {"SUBGRADE", "OVERBREAK"}, {"FIRST", "SECOND"}).project;
    const Polyline right_side{{10, -4}, {12, -4}, {16, 0}};
    const auto areas = ENDAREA(project, {{level(0)}, {{}, right_side}, {level(-2, 20), level(-6, 20)}}, TOL).actual;
    // All that lies left of the hinge counts, at any depth.
    EXPECT_NEAR(areas[0].value().inside_overbreak.materials[0].area, 34 * 2 + 2, 1e-6);
    EXPECT_NEAR(areas[1].value().inside_overbreak.materials[0].area, 30 * 4 + 2 * 2 + 2, 1e-6);
    EXPECT_THAT(fill_of(areas[1].value().inside_overbreak), nothing);
    EXPECT_THAT(areas[1].value().whole.materials, ElementsAre(IsArea(160, 0)));
}

}  // namespace
}  // namespace vorentis::klcoor
