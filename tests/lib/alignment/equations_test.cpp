/*
 * Converts between equated stations, which jump at an equation, and running positions, which do
 * not, for single stations and for whole section lists. All tests share one pair of equations,
 * placed at the running positions 5000 and 6000.
 */
#include "lib/alignment/equations.h"

#include <gtest/gtest.h>

namespace vorentis {
namespace {

using Stations = std::vector<double>;

/// A long step back, so that the second equation's stations also occur before the first.
const Equations back_then_forward{{5000, 1000}, {2000, 2100}};

TEST(Equations, ArePlacedByTheirRunningPosition) {
    // A position less than 0.01 before the equation already counts as being at it: 4999.99 stays,
    // while 4999.995 becomes 999.995. Beyond the second equation 7000 gives 2100 + 1000 = 3100.
    const std::pair<double, double> cases[]{{3000, 3000}, {4999.99, 4999.99}, {4999.995, 999.995},
                                            {5500, 1500}, {6000, 2100},       {7000, 3100}};
    for (const auto& [running, equated] : cases) {
        EXPECT_NEAR(equated_station(back_then_forward, running), equated, 1e-9) << running;
    }
    EXPECT_EQ(equated_station(back_then_forward, 6000, AtEquation::back), 2000);
}

TEST(Equations, OnlyAStationThatOccursTwiceIsAskedAbout) {
    struct Case {
        double equated;
        std::optional<bool> answer;
        double running;
    };
    // 3000 occurs at 3000 and again at 6000 + 900 = 6900, so the answer decides. 2050 lies in the
    // gap of the second equation and is counted on from its back station, 6000 + 50.
    const Case cases[]{{500, {}, 500},      {1500, true, 1500}, {1500, false, 5500}, {3000, true, 3000},
                       {3000, false, 6900}, {6000, {}, 9900},   {2050, false, 6050}};
    for (const Case& expected : cases) {
        bool asked = false;
        const auto occurs_before = [&](std::size_t equation) {
            EXPECT_EQ(equation, 0U);
            asked = true;
            return expected.answer.value_or(false);
        };
        EXPECT_EQ(running_station(back_then_forward, expected.equated, occurs_before), expected.running);
        EXPECT_EQ(asked, expected.answer.has_value()) << expected.equated;
    }
}

TEST(Equations, SectionListsRunOnWithOrWithoutSectionsAtTheEquations) {
    // Sections stand on both sides of each equation, so 5000 and 1000 share the position 5000, and
    // 2000 and 2100 share 6000.
    const Stations paired{1000, 2000, 2100, 5000, 1000, 2000, 2100, 2200};
    EXPECT_EQ(strict_running_stations(back_then_forward, paired),
              (Stations{1000, 2000, 2100, 5000, 5000, 6000, 6000, 6100}));

    // Here a section is missing at one equation or both, and the place of the jump is inferred:
    // after 3000 a station of 2500 can only lie ahead, at 6000 + 400. 6000 does not occur before
    // the first equation, hence 9900.
    const std::pair<Stations, Stations> unpaired[]{
        {{3000, 4900, 1100, 1900, 2200}, {3000, 4900, 5100, 5900, 6100}},
        {{4900, 5000, 1000, 2200}, {4900, 5000, 5000, 6100}},
        {{3000, 2500}, {3000, 6400}},
        {{3000, 6000}, {3000, 9900}},
    };
    for (const auto& [equated, running] : unpaired) {
        EXPECT_FALSE(strict_running_stations(back_then_forward, equated));
        EXPECT_EQ(running_stations(back_then_forward, equated), running);
    }
}

}  // namespace
}  // namespace vorentis
