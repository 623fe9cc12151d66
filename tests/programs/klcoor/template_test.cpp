// The station template: transitions, superelevation and ditch profiles.

#include "programs/klcoor/banking.h"
#include "programs/klcoor/ditch_profile.h"
#include "tests/programs/klcoor/matchers.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis::klcoor {
namespace {

constexpr double TOL = 0.001;

StationTemplate between(const TEMPLATE& from, const TEMPLATE& to, double fraction) {
    const int layers = static_cast<int>(from.surfaces.size());
    return station_template({{1, from}, {2, to}}, {1, 2, fraction}, {layers, layers});
}

StationTemplate only(const TEMPLATE& design) { return between(design, design, 0); }

TEST(Transition, PairsPointsByTheirCodes) {
    const struct {
        const char* what;
        TemplateLine from, to;
        std::vector<double> halfway;
    } cases[] = {
        {"in turn without codes", {{0, 0, 1}, {10}, {20}, {30}}, {{0, 0, 1}, {14}}, {0, 12, 17, 22}},
        {"one waits at its code",
         {{0, 0, 1}, {10, 0, 5}, {20}},
         {{0, 0, 1}, {4}, {8}, {12, 0, 5}, {30}},
         {0, 7, 9, 11, 25}},
        {"a code twice against once",
         {{0, 0, 1}, {10, 0, 5}, {14, 0, 5}, {20}},
         {{0, 0, 1}, {12, 0, 5}, {30}},
         {0, 11, 13, 25}},
        {"a code without a partner",
         {{0, 0, 1}, {10, 0, 7}, {20, 0, 5}},
         {{0, 0, 1}, {30, 0, 5}, {40}},
         {0, 20, 25, 30}},
    };
    for (const auto& c : cases) {
        std::vector<double> offsets;
        for (const TMPLPOINT& point : TMPLINTERP(c.from, c.to, 0.5)) offsets.push_back(point.x);
        EXPECT_EQ(offsets, c.halfway) << c.what;
    }
}

TEST(Transition, InsideOneTemplatesZoneTheTemplateStandsAsItIs) {
    // Codes that repeat or have no partner, a superelevation limit and a toe of foreslope.
    TEMPLATE design = template_of({{{0, 0, 1}, {10, 0, 5}, {14, 0.25, 5}, {16, -0.5, 2}, {20, -2, 3}, {22, -2}},
                                   {{0, -1, 1}, {12, -1.25, 7}, {16, -1.25}, {24, -3.25, 3}, {26, -3.25, 5}}});
    design.surfaces[1][Detail::fill][Side::left] = {{0, -1, 1}, {-8, -1.5}, {-9, -1.5, 2}, {-30, -4}};
    const DesignRoles roles{2, 2};
    for (const double fraction : {0.0, 0.37, 1.0}) {
        const StationTemplate alone = station_template({{1, design}}, {1, 1, fraction}, roles);
        const StationTemplate blended = station_template({{1, design}, {2, design}}, {1, 2, fraction}, roles);
        EXPECT_EQ(alone.layers, blended.layers) << fraction;
        EXPECT_EQ(alone.TOE, blended.TOE);
        EXPECT_EQ(alone.SUPLIM, blended.SUPLIM);
    }
}

TEST(Transition, FindsTheZoneAndKeepsTheEndTemplatesBeyondIt) {
    const std::vector<TLOCREC> locations{{100, 1, true}, {200, 2, false}, {200, 3, true}, {300, 4, true}};
    const auto zone = [&](double station) {
        const TemplateZone found = TMPLZONE(locations, station);
        return std::tuple(found.from, found.to, found.fraction, found.fill_ditches);
    };
    EXPECT_EQ(zone(50), std::tuple(1, 1, 0, false));
    EXPECT_EQ(zone(125), std::tuple(1, 2, 0.25, true));
    EXPECT_EQ(zone(200 - 1e-12), std::tuple(3, 4, 0, true));
    EXPECT_EQ(zone(900), std::tuple(4, 4, 0, true));
}

TEST(Transition, TheShorterSlopeTableGoesOnWithItsLastSlope) {
    TEMPLATE from = flat_template();
    TEMPLATE to = flat_template();
    from.side_slopes[Detail::cut][Side::right] = {{0.25, 4}};
    to.side_slopes[Detail::cut][Side::right] = {{0.5, 6}, {0.75, 10000}};
    to.special_slopes[Side::right] = {1.25};
    to.overbreak = 3;
    const StationTemplate blend = between(from, to, 0.5);
    EXPECT_EQ(blend.side_slopes[Detail::cut][Side::right], (SlopeTable{{0.375, 5}, {0.5, 10000}}));
    EXPECT_EQ(blend.special_slopes[Side::right], std::vector{0.75});
    EXPECT_EQ(blend.overbreak, 1.5);
}

/// A crown of 2 % out to 10, a slope that closes on a subgrade 1 below it, and a foreslope out to 20.
TEMPLATE crowned() {
    return template_of({{{0, 0, 1}, {10, -0.2, 2}, {14, -1.28}}, {{0, -1, 1}, {10, -1.2}, {14, -1.28}, {20, -3}}});
}

/// A right-hand curve with 6 %; the way out is twice as long as the way in.
const std::vector<BankedCurve> right_curve{{{0, 20, 40, 80, 200, 280, 320, 360}, 6, Side::left}};

TEST(Superelevation, GoesThroughItsSevenCases) {
    const struct {
        double station, outside_edge, inside_edge;
    } cases[] = {{-1, -0.2, -0.2}, {5, -0.15, -0.2}, {20, 0, -0.2},     {35, 0.15, -0.2},   {50, 0.3, -0.3},
                 {150, 0.6, -0.6}, {220, 0.5, -0.5}, {310, 0.05, -0.2}, {330, -0.05, -0.2}, {361, -0.2, -0.2}};
    // One room serves every case, as it serves every station of a run.
    BankingBuffers buffers;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        StationTemplate design = only(crowned());
        DESERRS errors;
        SUPERELEV(design, right_curve, c.station, TOL, errors, buffers);
        EXPECT_FALSE(errors.any());
        const double up = c.outside_edge;
        const double down = c.inside_edge;
        EXPECT_THAT(design.layers[0][Detail::cut][Side::left], RunsThrough({{0, 0}, {-10, up}, {-14, up - 1.08}}));
        EXPECT_THAT(design.layers[1][Detail::fill][Side::right],
                    RunsThrough({{0, -1}, {10, down - 1}, {14, down - 1.08}, {20, down - 2.8}}));
    }
}

TEST(Superelevation, NeverRaisesTheInsideAndNeedsALimit) {
    TEMPLATE steep = template_of({{{0, 0, 1}, {10, -0.2}, {12, -1, 2}}});
    steep.surfaces[0][Detail::cut][Side::left].back().code = 0;
    StationTemplate design = only(steep);
    DESERRS errors;
    SUPERELEV(design, right_curve, 150, TOL, errors);
    EXPECT_EQ(errors.text(), "        X ");
    EXPECT_THAT(design.layers[0][Detail::cut][Side::left], RunsThrough({{0, 0}, {-10, -0.2}, {-12, -1}}));
    EXPECT_THAT(design.layers[0][Detail::cut][Side::right], RunsThrough({{0, 0}, {10, -0.6}, {12, -1}}));
}

TEST(Superelevation, TurnsALayerThatHasNoPointUnderTheLimit) {
    // The pavement is 1.06 thick at the lane edge, over a subgrade that runs straight to the shoulder and its ditch.
    StationTemplate design = only(
        template_of({{{0, 0, 1}, {12, -0.24, 2}, {16, -0.4}}, {{0, -1, 1}, {16, -1.4}, {20, -3.4, 3}, {22, -3.4}}}));
    DESERRS errors;
    SUPERELEV(design, right_curve, 150, TOL, errors);
    EXPECT_FALSE(errors.any());
    for (const Detail detail : both_details) {
        EXPECT_THAT(design.layers[0][detail][Side::left], RunsThrough({{0, 0}, {-12, 0.72}, {-16, 0.56}}));
        EXPECT_THAT(design.layers[1][detail][Side::left],
                    RunsThrough({{0, -1}, {-12, -0.34}, {-16, -0.44}, {-20, -2.44}, {-22, -2.44}}));
        EXPECT_THAT(design.layers[0][detail][Side::right], RunsThrough({{0, 0}, {12, -0.72}, {16, -0.88}}));
        EXPECT_THAT(design.layers[1][detail][Side::right],
                    RunsThrough({{0, -1}, {12, -1.78}, {16, -1.88}, {20, -3.88}, {22, -3.88}}));
    }
    for (const Side side : both_sides) {
        EXPECT_EQ(design.earthwork_line(Detail::cut, side).at(design.TOE[side].value()).offset, 20 * outward(side));
    }
}

TEST(Superelevation, IsNotHiddenByAFlatCurveThatItsTransitionReaches) {
    Alignment alignment{{}, {.point = {0, 1000}, .radius = 100}, {.point = {220, 1000}, .radius = 100}, {{220, 2000}}};
    restation(alignment);
    const SUPREC on_the_tangent{100, 80, 20, 40};
    const ElementTable table = ALIGNGEOM(alignment);
    StationTemplate design = only(crowned());
    DESERRS errors;
    // The second curve turns left. Its reverse crown is reached 20 before the end of the first.
    SUPERELEV(design, banked_curves(table, {{}, {}, {6, on_the_tangent, on_the_tangent}, {}}), table[1].ST.station - 20,
              TOL, errors);
    EXPECT_NEAR(design.layers[0][Detail::cut][Side::right][1].elevation, 0.2, 1e-9);
}

TEST(Superelevation, IsNotAppliedAtACurveThatIsNotBuilt) {
    // North 1000, then back south: the curve of 100 kept at the PI joins nothing, and the road is not banked there.
    Alignment alignment{{}, {.point = {0, 1000}, .radius = 100}, {.point = {0, 500}}};
    restation(alignment);
    const SUPREC on_the_tangent{100, 80, 20, 40};
    EXPECT_TRUE(banked_curves(ALIGNGEOM(alignment), {{}, {6, on_the_tangent, on_the_tangent}, {}}).empty());

    // An angle point of 90 degrees with no curve at all may still be banked, as its superelevation asks.
    Alignment angle_point{{}, {.point = {0, 1000}}, {.point = {500, 1000}}};
    restation(angle_point);
    EXPECT_EQ(banked_curves(ALIGNGEOM(angle_point), {{}, {6, on_the_tangent, on_the_tangent}, {}}).size(), 1U);
}

TEST(DitchProfile, SlidesTheDitchAlongTheForeslope) {
    TEMPLATE longer = ditched_template();
    longer.surfaces[0][Detail::cut] = mirrored({{0, 0, 1}, {12, 0, 2}, {16, -1}, {20, -2, 3}, {22, -2}});
    // Next to a template with more points, the toe comes twice.
    StationTemplate design = between(ditched_template(), longer, 0);
    DESERRS errors;
    const DitchProfiles ditches{{DPIREC::uncontrolled(), {25, -1}, {100, -1}}, {{0, -2}, {100, -6}}};
    DITCHPROF(design, ditches, 25, TOL, errors);
    EXPECT_FALSE(errors.any());
    EXPECT_THAT(design.earthwork_line(Detail::cut, Side::left),
                RunsThrough({{0, 0}, {-12, 0}, {-16, -1}, {-16, -1}, {-18, -1}}));
    EXPECT_THAT(design.earthwork_line(Detail::cut, Side::right),
                RunsThrough({{0, 0}, {12, 0}, {24, -3}, {24, -3}, {26, -3}}));
}

TEST(DitchProfile, KeepsTheTemplatesDitchWhereTheProfileIsAboveTheForeslope) {
    StationTemplate design = only(ditched_template());
    DESERRS errors;
    // On the left the profile is level with the top of the foreslope, which leaves a ditch without a foreslope.
    DITCHPROF(design, {{{0, 0}, {100, 0}}, {{0, 5.24}, {100, 5.24}}}, 50, TOL, errors);
    EXPECT_EQ(errors.text(), "   X      ");
    EXPECT_THAT(design.earthwork_line(Detail::cut, Side::left), RunsThrough({{0, 0}, {-12, 0}, {-12, 0}, {-14, 0}}));
    EXPECT_THAT(design.earthwork_line(Detail::cut, Side::right), RunsThrough({{0, 0}, {12, 0}, {20, -2}, {22, -2}}));
}

}  // namespace
}  // namespace vorentis::klcoor
