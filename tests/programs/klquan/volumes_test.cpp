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
        {"no cut at all", {{0, 0, 200}, {0, 0, 50}}, {1.25, 1.25}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(fill_factors(c.intervals, 1.25, 0.001), testing::Pointwise(testing::DoubleNear(1e-9), c.factors))
            << c.what;
    }
}

}  // namespace
}  // namespace vorentis::klquan
