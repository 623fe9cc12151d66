#include "programs/klquan/volumes.h"

#include <gmock/gmock.h>

#include "programs/klquan/balance.h"
#include "programs/klquan/curvature.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis::klquan {
namespace {

SectionAreas at(double station, double cut, double fill = 0, double cut_factor = 1) {
    return {{station, station}, SectionFlag::normal, 0, {cut}, {fill}, cut_factor};
}

TEST(Volumes, RunOutToTheLimitsOfConstructionAndIgnoreSlivers) {
    const Volumes volumes =
        VOLCALC({at(100, 120, 0.4), at(200, 80, 54)}, {{46, 46}, {227, 227}}, {}, {27, 0.5, 1, 0.001});
    EXPECT_NEAR(volumes.sections[0].volumes.cut, 120, 1e-9);
    EXPECT_EQ(volumes.sections[0].volumes.fill, 0);
    EXPECT_NEAR(volumes.sections[1].volumes.cut, 370.37, 0.001);
    EXPECT_NEAR(volumes.tail.cut, 40, 1e-9);
    EXPECT_NEAR(volumes.tail.sum_fill, 127, 1e-9);
    EXPECT_NEAR(mass_line(volumes).back().ordinate, 530.37 - 127, 0.001);
}

TEST(Volumes, TheTailIsSharedBetweenTheStretchesOnEitherSideOfABalancePoint) {
    // Cut 30 of a shrinking material (0.8) at 100; cut 50 of a swelling one (1.2) and fill 92 at 200; the end at
    // 300. In units of 50/u the ordinates are 24, 16 and -16 at the end, so the fill of the tail takes half of
    // either stretch's factor, 125/138 (see the table of balance cases): fill 92 (45/46 + 125/138) = 520/3, and the
    // final ordinate 160 - 520/3.
    for (const double unit : {27.0, 1.0}) {
        SCOPED_TRACE(unit);
        const Volumes volumes =
            VOLCALC({at(100, 30, 0, 0.8), at(200, 50, 92, 1.2)}, {{0, 0}, {300, 300}}, {}, {unit, 0.5, 1, 0.001});
        EXPECT_NEAR(volumes.tail.sum_cut, 160 * 50 / unit, 1e-9);
        EXPECT_NEAR(volumes.tail.sum_fill, 520.0 / 3 * 50 / unit, 1e-9);
        EXPECT_NEAR(volumes.tail.mass_ordinate(), -40.0 / 3 * 50 / unit, 1e-9);
    }
}

TEST(Volumes, ThePiecesOfASpiralAddUpToIt) {
    TestRoad road;
    road.bend(-40, 500, 200);
    const ElementTable table = ALIGNGEOM(road.alignment);
    const double TS = table[1].TS.station;
    const double ST = table[1].ST.station;
    // Each spiral turns by 0.2: a quarter of that in the half next to the tangent.
    EXPECT_NEAR(turned_angle(table, TS - 50, TS + 100), 0.05, 1e-9);
    EXPECT_NEAR(turned_angle(table, TS + 100, TS + 250), 0.15 + 0.1, 1e-9);
    EXPECT_NEAR(turned_angle(table, ST - 150, ST - 50), 0.1, 1e-9);
    double whole = 0;
    for (int station = 0; station < 2000; station += 37) whole += turned_angle(table, station, station + 37);
    EXPECT_NEAR(whole, to_radians(40), 1e-9);
}

TEST(Volumes, AnIntervalOverTwoCurvesTurnsWithBoth) {
    Alignment reverse{{}, {.point = {0, 1000}, .radius = 100}, {.point = {200, 1000}, .radius = 100}, {{200, 2000}}};
    restation(reverse);
    EXPECT_NEAR(turned_angle(ALIGNGEOM(reverse), 800, 1400), 0, 1e-9);
}

TEST(Balance, AFillTakesTheFactorOfTheCutsThatBalanceIt) {
    const struct {
        const char* what;
        std::vector<IntervalEarth> intervals;
        std::vector<double> factors;
    } cases[] = {
        {"one stretch", {{110, 100, 0}, {130, 100, 150}, {}}, {1.2, 1.2, 1.2}},
        // The ordinates are 100, -100, -50: the second interval lies half in either stretch.
        {"a crossing", {{110, 100, 0}, {0, 0, 200}, {40, 50, 0}, {}}, {1.1, 0.95, 0.8, 0.8}},
        {"a crossing at a section", {{110, 100, 0}, {0, 0, 100}, {40, 50, 90}, {}}, {1.1, 1.1, 0.8, 0.8}},
        {"the cut of a crossing is shared", {{0, 0, 50}, {120, 100, 0}, {40, 50, 0}}, {1.2, 1.1, 1.0}},
        {"a last stretch without cut", {{110, 100, 0}, {0, 0, 200}, {0, 0, 50}}, {1.1, 1.1, 1.1}},
        // The ordinates are 24, 16, -16: the tail to the end of construction lies half in either stretch, whose
        // factors are (30 + 80 + 25)/(24 + 84 + 30) = 45/46 and 25/30.
        {"a crossing in the tail", {{30, 24, 0}, {80, 84, 92}, {50, 60, 92}}, {45.0 / 46, 45.0 / 46, 125.0 / 138}},
        {"no cut at all", {{0, 0, 200}, {0, 0, 50}}, {1.25, 1.25}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(fill_factors(c.intervals, 1.25, 0.001), testing::Pointwise(testing::DoubleNear(1e-9), c.factors))
            << c.what;
    }
}

}  // namespace
}  // namespace vorentis::klquan
