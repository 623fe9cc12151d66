#include "programs/klcoor/overbreak_line.h"
#include "tests/programs/klcoor/matchers.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis::klcoor {
namespace {

constexpr double TOL = 0.001;
constexpr auto slope_control = RightOfWayControl::slope;
constexpr auto ditch_control = RightOfWayControl::ditch_width;

/// A case is drawn for the right side, with the grade at 0, and tried on both.
struct Case {
    const char* what;
    TEMPLATE design;
    std::vector<Polyline> originals;
    Polyline beyond_shoulder;
    int error = 0;
    std::optional<RightOfWayLimit> limit;
    bool fill_ditches = false;
};

Polyline on_side(Polyline line, Side side) {
    for (SectionPoint& point : line) point.offset *= outward(side);
    return line;
}

void check(const Case& c, Side side) {
    SCOPED_TRACE(std::string(c.what) + (side == Side::left ? ", left" : ", right"));
    std::vector<Polyline> originals = c.originals;
    for (Polyline& surface : originals) {
        surface = on_side(surface, side);
        if (side == Side::left) std::ranges::reverse(surface);
    }
    auto limit = c.limit;
    if (limit) limit->offset *= outward(side);
    DESERRS errors;
    const int layers = static_cast<int>(c.design.surfaces.size());
    const StationTemplate design = station_template({{1, c.design}}, {1, 1, 0, c.fill_ditches}, {layers, layers});
    const Polyline line = CATCHPT(design, side, originals, limit, TOL, errors).line;

    EXPECT_THAT(Polyline(line.begin() + 2, line.end()), RunsThrough(on_side(c.beyond_shoulder, side)));
    std::string marks(10, ' ');
    if (c.error > 0) marks[2 * c.error - (side == Side::left ? 2 : 1)] = 'X';
    EXPECT_EQ(errors.text(), marks);
}

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        for (const Side side : both_sides) check(c, side);
    }
}

TEMPLATE with_fill_slopes(const SlopeTable& slopes, TEMPLATE design = flat_template()) {
    design.side_slopes[Detail::fill] = {slopes, slopes};
    return design;
}

TEMPLATE with_rock_slope() {
    TEMPLATE design = flat_template();
    design.special_slopes = {std::vector{slope_of(0.25)}, std::vector{slope_of(0.25)}};
    return design;
}

/// The same with a pavement half a unit thick over it, as wide as the road.
TEMPLATE paved(TEMPLATE design) {
    const PerSide<TemplateLine> pavement = mirrored({{0, 0.5, 1}, {12, 0.5, 2}});
    design.surfaces.insert(design.surfaces.begin(), {pavement, pavement});
    return design;
}

TEST(CatchPoint, RunsTheSlopesToTheGround) {
    const TEMPLATE by_depth = with_fill_slopes({{slope_of(-6), 3}, {slope_of(-4), 6}, {slope_of(-2), 10000}});
    TEMPLATE foreslope = ditched_template();
    foreslope.surfaces[0][Detail::fill] = mirrored({{0, 0, 1}, {12, 0, 2}, {18, -3}});
    // Ground that falls away at 2:1 from just beyond the shoulder, under a fill of 4:1.
    const Polyline falling_away{{-150, 0.5}, {5, 0.5}, {150, -72}};
    TEMPLATE back_slope = ditched_template();
    back_slope.surfaces[0][Detail::cut] = mirrored({{0, 0, 1}, {12, 0, 2}, {20, -2, 3}, {26, 1}, {30, 1}});
    const Polyline gully{{-100, 2}, {15, 2}, {21, -4}, {24, -4}, {26, 6}, {100, 6}};
    check({
        {"the nearest of several crossings", flat_template(), {{{-100, 2}, {20, 2}, {30, 20}, {100, 20}}}, {{16, 2}}},
        {"a low fill", by_depth, {level(-3)}, {{30, -3}}},
        {"a higher fill", by_depth, {level(-5)}, {{32, -5}}},
        {"the last slope has no limit", by_depth, {level(-20)}, {{52, -20}}},
        {"rock", with_rock_slope(), {level(10), level(4)}, {{13, 4}, {25, 10}}},
        {"rock under the grade", with_rock_slope(), {level(10), level(-4)}, {{32, 10}}},
        {"rock that ends short of the slope", with_rock_slope(), {level(10), level(4, 5)}, {{32, 10}}},
        // The rock slope would come out of the rock at 13.25, past its survey: the ground above is not its top.
        {"rock that ends before the rock slope comes out", with_rock_slope(), {level(8), level(5, 13)}, {{13, 4}}, 1},
        // Rock surveyed a little above the ground lies on it, as it does for the end areas: the earth slope that
        // follows the rock slope has no length.
        {"rock a little above the ground", with_rock_slope(), {level(10), level(10.3)}, {{14.5, 10}, {14.5, 10}}},
        {"rock surveyed above the soil over it",
         with_rock_slope(),
         {level(10), level(8), level(9)},
         {{14, 8}, {18, 10}}},
        {"rock a little below the ground", with_rock_slope(), {level(10), level(9.9)}, {{14.475, 9.9}, {14.675, 10}}},
        {"only the ditch is in cut", back_slope, {level(-1)}, {{20, -2}, {22, -1}}},
        {"the template meets the ground itself", paved(foreslope), {level(-2.5)}, {{17, -2.5}}},
        // Without a pavement to bound it, the search must not step back into the road.
        {"a fill of one surface that meets no ground",
         with_fill_slopes({{slope_of(-4), 0}}),
         {falling_away},
         {{150, -34.5}},
         1},
        {"a paved fill that meets no ground",
         paved(with_fill_slopes({{slope_of(-4), 0}})),
         {falling_away},
         {{150, -34.5}},
         1},
        {"a fill that fails is tried as a cut", ditched_template(), {gully}, {{20, -2}, {22, -2}, {24.6667, -0.6667}}},
        {"the survey ends in a fill", flat_template(), {level(-10, 20)}, {{20, -4}}, 1},
        {"the survey ends in a cut", flat_template(), {level(10, 20)}, {{20, 4}}, 1},
        {"the survey ends inside the template", flat_template(), {level(10, 8)}, {}, 1},
        {"no survey", flat_template(), {{}}, {}, 1},
    });
}

TEST(CatchPoint, KeepsToTheRightOfWay) {
    const TEMPLATE steepening = with_fill_slopes({{slope_of(-4), 10000}, {slope_of(-2), 11000}});
    const TEMPLATE flattening = with_fill_slopes({{slope_of(-2), 10}, {slope_of(-4), 10000}});
    const TEMPLATE ditched = ditched_template();
    const Polyline falling_away{{-100, 2}, {32, 2}, {40, -6}, {100, -6}};
    const auto slope = [](double offset) { return RightOfWayLimit{slope_control, offset}; };
    const auto ditch = [](double offset) { return RightOfWayLimit{ditch_control, offset}; };
    // 4:1 down to a depth of 2, and 2:1 below: a fill of 4 is too deep for the first, which would catch at 28.
    const TEMPLATE by_depth = with_fill_slopes({{slope_of(-4), 2}, {slope_of(-2), 10000}});
    // The fill passes over a knoll and never meets the ground, which falls away beyond it; the cut detail's deep
    // ditch catches on the knoll.
    TEMPLATE deep_ditch = flat_template();
    deep_ditch.surfaces[0][Detail::cut] = mirrored({{0, 0, 1}, {12, 0, 2}, {16, -14, 3}, {20, -14}, {22, -13}});
    const Polyline knoll{{-100, -16}, {22, -16}, {28, -9.5}, {40, -34}, {100, -94}};
    check({
        {"the slope that the depth chose catches inside", by_depth, {level(-4, 25)}, {{20, -4}}, 0, slope(22)},
        {"a slope too deep for its limit where it leaves the survey",
         by_depth,
         {level(-4, 25)},
         {{20, -4}},
         0,
         slope(35)},
        {"the slope that the depth chose, beyond the line", by_depth, {level(-4, 25)}, {{20, -4}}, 4, slope(18)},
        // Keeping inside the line would need more than 2:1, and then the fill misses the ground: only the cut's
        // marks count.
        {"a cut kept after a fill that failed at the line",
         deep_ditch,
         {knoll},
         {{16, -14}, {20, -14}, {22, -13}, {27.142857, -10.428571}},
         0,
         slope(35)},
        {"room enough", steepening, {level(-5)}, {{32, -5}}, 0, slope(40)},
        {"pulled in", steepening, {level(-5)}, {{27, -5}}, 0, slope(27)},
        {"at the steepest slope", steepening, {level(-5)}, {{22, -5}}, 0, slope(22)},
        {"too steep", steepening, {level(-5)}, {{22, -5}}, 4, slope(20)},
        // Where the ground is not surveyed out to the line, the catch point is unknown.
        {"a survey shorter than the right of way", steepening, {level(-4.76, 25)}, {{25, -3.25}}, 1, slope(35)},
        {"the line inside a short survey", steepening, {level(-4.76, 25)}, {{22, -4.76}}, 0, slope(22)},
        {"a survey too short for any slope", steepening, {level(-5, 15)}, {{15, -0.75}}, 1, slope(40)},
        // Staying inside would need more than the last slope, which is flatter here and runs past the survey: the
        // fill is tried once more with the template's own slopes, and ends beyond the line.
        {"no survey for the slope that would keep inside", flattening, {level(-5, 30)}, {{22, -5}}, 4, slope(20)},
        {"a wider ditch", ditched, {level(2)}, {{20, -2}, {22, -2}, {32, -2}, {40, 2}}, 0, ditch(40)},
        {"a ditch run out level", ditched, {falling_away}, {{20, -2}, {22, -2}, {36, -2}}, 0, ditch(50)},
        {"no room for the ditch", ditched, {level(2)}, {{20, -2}, {22, -2}, {30, 2}}, 4, ditch(25)},
        {"no survey at the limit", ditched, {level(2, 35)}, {{20, -2}, {22, -2}, {30, 2}}, 1, ditch(40)},
        // Ditch control widens a ditch; a side that has none is left as it is, and is not marked.
        {"ditch control without a ditch", steepening, {level(-5)}, {{32, -5}}, 0, ditch(20)},
    });
}

TEST(CatchPoint, PutsTheDitchAtTheFootOfAFill) {
    TEMPLATE design = ditched_template();
    design.surfaces[0][Detail::cut] = mirrored({{0, 0, 1}, {12, 0, 2}, {20, -2, 3}, {22, -2}, {25, -1}});
    check({
        {"unrestricted", design, {level(-5)}, {{24, -6}, {26, -6}, {29, -5}}, 0, {}, true},
        {"restricted", design, {level(-5)}, {{22, -5}}, 0, RightOfWayLimit{slope_control, 90}, true},
        {"not asked for", design, {level(-5)}, {{22, -5}}},
    });
    // The ditch's outer edge is 2 above its toe: it meets ground that falls at 10 % a unit below the catch point, and
    // ground that falls at 30 % 6 below it, where the ditch would hang beyond the fill. Ground falling 1 in 6 from 10
    // out meets the fill slope at 22 and the edge's path at 34, just the ditch's depth below: no ditch either.
    TEMPLATE deep = ditched_template();
    deep.surfaces[0][Detail::cut] = mirrored({{0, 0, 1}, {12, 0, 2}, {18, -3, 3}, {22, -1}});
    const Polyline gentle{{-100, -13}, {0, -3}, {100, -13}};
    const Polyline steep{{-100, -33}, {0, -3}, {100, -33}};
    const Polyline at_depth{{-100, -18}, {-10, -3}, {10, -3}, {100, -18}};
    check({
        {"ground falling gently", deep, {gentle}, {{28.5, -8.25}, {32.5, -6.25}}, 0, {}, true},
        {"ground falling fast", deep, {steep}, {{45, -16.5}}, 0, {}, true},
        {"ground falling to the ditch's depth", deep, {at_depth}, {{22, -5}}, 0, {}, true},
    });
}

TEST(CatchPoint, EndsOnRockThatCropsOutHighUp) {
    StationTemplate design = station_template({{1, with_rock_slope()}}, {1, 1}, {1, 1});
    GRADEAPPLY(design, 9000);
    DESERRS errors;
    const double one_stored_step = 1.0 / 1024;
    const auto caught = CATCHPT(design, Side::right, {level(9008), level(9008 + one_stored_step)}, {}, 0.0001, errors);
    EXPECT_FALSE(errors.any());
    EXPECT_NEAR(caught.line.back().offset, 14, 0.001);
}

TEST(CatchPoint, GivesAFillAsDeepAsTheFirstSlopeAllowsThatSlope) {
    // Metric: 4:1 to a depth of 0.6 and 2:1 below, under a fill of just 0.6 whose grade and ground are stored as
    // singles, or worked out in full: the 4:1 slope runs 2.4 beyond the shoulder at 3.6, whatever the rounding.
    TEMPLATE road = template_of({{{0, 0, 1}, {3.6, 0, 2}}});
    const SlopeTable by_depth{{slope_of(-4), 0.6}, {slope_of(-2), 10000}};
    road.side_slopes[Detail::fill] = {by_depth, by_depth};
    for (const auto& [grade, ground] :
         {std::pair<double, double>{57.29, 56.69}, {101.3F, 100.7F}, {1234.56F, 1233.96F}}) {
        SCOPED_TRACE(grade);
        StationTemplate design = station_template({{1, road}}, {1, 1}, {1, 1});
        GRADEAPPLY(design, grade);
        for (const Side side : both_sides) {
            DESERRS errors;
            const auto caught = CATCHPT(design, side, {level(ground, 30)}, {}, 0.0001, errors);
            EXPECT_NEAR(caught.line.back().offset, outward(side) * 6, 0.001);
        }
    }
}

TEST(OverbreakLine, RunsBehindTheCutSlopeUpToTheGround) {
    const CaughtSide cut{Earthwork::cut, {{0, 0}, {12, 0}, {13, 4}, {25, 10}}, 1};
    DESERRS errors;
    const Polyline rising{{-100, 10}, {25, 10}, {65, 20}};
    EXPECT_THAT(OBREAKLINE(cut, Side::right, 2, rising, TOL, errors),
                RunsThrough({{12, 0}, {14, 0}, {15, 4}, {29, 11}}));
    EXPECT_TRUE(OBREAKLINE({Earthwork::fill, cut.line}, Side::right, 2, rising, TOL, errors).empty());
    EXPECT_FALSE(errors.any());

    EXPECT_THAT(OBREAKLINE(cut, Side::right, 2, level(10, 26), TOL, errors).back(), testing::FieldsAre(26, 9.5));
    EXPECT_EQ(errors.text(), " X        ");
}

}  // namespace
}  // namespace vorentis::klcoor
