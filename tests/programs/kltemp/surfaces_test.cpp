/*
 * Checks how close_surface extends the open end of a design surface until it meets another one,
 * and what that does to both lines. The expected lines can be worked by hand from the points of
 * grade and a closing angle, vertical in two of the tests.
 */
#include "programs/kltemp/surfaces.h"

#include "tests/programs/kltemp/template_project.h"

namespace vorentis::kltemp {
namespace {

constexpr double TOL = .001;
constexpr double vertical = 1.5707963267948966;
// Level to 10, then falling 4 over the next 10 and rising again to 24.
const TemplateLine grade{{0, 0, 1}, {10, 0, 2}, {20, -4, 3}, {24, -2, 0}};

TEST(Surfaces, AnUndercutClosesOnTheEarthworkWithoutTakingItOver) {
    const DesignRoles roles{.NT = 2, .NE = 1};
    TEMPLATE design = template_of({grade, {{0, -5, 1}, {15, -5, 0}}});
    EXPECT_EQ(first_open_end(design, roles, TOL), (LineId{0, Detail::cut, Side::left}));
    for (Side side : both_sides) {
        // The vertical at 15 meets the fall from (10,0) to (20,-4) halfway, at -2. The earthwork's
        // cut line gains that point and still runs on to 24, while its fill line stops there.
        ASSERT_EQ(close_surface(design, {1, Detail::cut, side}, vertical, roles, TOL), Closing::done);
        start_fill(design, side, roles, TOL);
    }
    EXPECT_EQ(text_of(line_of(design, {0, Detail::cut, Side::left})), "0,0,1 -10,0,2 -15,-2,0 -20,-4,3 -24,-2,0");
    EXPECT_EQ(text_of(line_of(design, {1, Detail::fill, Side::left})), "0,-5,1 -15,-5,0 -15,-2,0");
    EXPECT_EQ(text_of(line_of(design, {0, Detail::fill, Side::left})), "0,0,1 -10,0,2 -15,-2,0");
    EXPECT_EQ(first_open_end(design, roles, TOL), std::nullopt);
}

TEST(Surfaces, ANarrowLayerLeavesTheOneAboveWideEnoughForThePavement) {
    const DesignRoles roles{.NT = 3, .NE = 3};
    TEMPLATE design = template_of({grade, {{0, -1, 1}, {10, -1, 0}}, {{0, -2, 1}, {6, -2, 0}}});
    // The order matters: surface 1 first closes up to (10,0), then the vertical at 6 from surface
    // 2 meets it at -1, and surface 2 follows it outward from there.
    for (int surface : {1, 2}) close_surface(design, {surface}, vertical, roles, TOL);
    EXPECT_EQ(text_of(line_of(design, {1})), "0,-1,1 6,-1,0 10,-1,0 10,0,2");
    EXPECT_EQ(text_of(line_of(design, {2})), "0,-2,1 6,-2,0 6,-1,0 10,-1,0 10,0,2 20,-4,3 24,-2,0");
}

TEST(Surfaces, ASlopeNeverClosesInwardAndAMissChangesNothing) {
    const TEMPLATE before = template_of({grade, {{0, -1, 1}, {8, -1, 0}}});
    TEMPLATE design = before;
    EXPECT_EQ(close_surface(design, {1}, std::atan(-1), {.NT = 2, .NE = 2}, TOL), Closing::misses);
    // The whole template is compared, so a miss may not leave even an added point behind.
    EXPECT_EQ(design, before);
}

}  // namespace
}  // namespace vorentis::kltemp
