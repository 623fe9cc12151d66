#include "programs/kltemp/slopes.h"

#include <cmath>

#include "tests/programs/kltemp/template_project.h"

namespace vorentis::kltemp {
namespace {

/// A table written as H/V@depth, as text_of shows it.
SlopeTable table_of(std::initializer_list<std::pair<double, double>> slopes) {
    SlopeTable table;
    for (const auto& [run_per_rise, depth] : slopes) table.push_back({std::atan(1 / run_per_rise), depth});
    return table;
}

// The expected orders are worked by hand with the table's exchange sort: each slope in turn is exchanged with every
// later slope that is shallower than it.
TEST(SlopeTable, SortsByExchangingEachSlopeWithEveryLaterShallowerOne) {
    struct Case {
        const char* name;
        SlopeTable slopes;
        const char* sorted;
    };
    const std::vector<Case> cases{
        {"depths entered deepest first", table_of({{2, 8}, {1, 4}, {3, 10000}}), "1.0@4 2.0@8 3.0@10000"},
        {"equal depths ahead of a shallower one change places", table_of({{1, 5}, {2, 5}, {3, 3}}),
         "3.0@3 2.0@5 1.0@5"},
        {"equal depths already in order stay", table_of({{1, 5}, {2, 5}, {3, 10000}}), "1.0@5 2.0@5 3.0@10000"},
    };
    for (Case each : cases) {
        sort_by_depth(each.slopes);
        EXPECT_EQ(text_of(each.slopes), each.sorted) << each.name;
    }
}

TEST(SlopeTable, AnAddedSlopeGoesInAtTheEndBeforeTheSort) {
    SlopeTable slopes = table_of({{1, 5}, {2, 5}, {3, 10000}});
    EXPECT_EQ(add_slope(slopes, table_of({{4, 3}}).front()), 0);
    EXPECT_EQ(text_of(slopes), "4.0@3 2.0@5 1.0@5 3.0@10000");

    SlopeTable single = table_of({{2, 0}});
    EXPECT_EQ(add_slope(single, table_of({{4, 5}}).front()), 0);
    EXPECT_EQ(text_of(single), "4.0@5 2.0@10000");
}

}  // namespace
}  // namespace vorentis::kltemp
