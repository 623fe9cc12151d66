// From the stored survey through both programs to the volumes, against values worked out another way.

#include <random>

#include "lib/frame/state_file.h"
#include "programs/klcoor/klcoor.h"
#include "programs/klquan/set_up.h"
#include "programs/klquan/stored_areas.h"
#include "tests/programs/klcoor/matchers.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis::klquan {
namespace {

/// Designs the road, and measures it as the keys ask.
Volumes volumes_of(Workspace& space, const TestRoad& road, const std::string& keys) {
    // The order matters: KLCOOR designs from the stored road, and the measuring dialogue then
    // reads what KLCOOR left. The keys answer that dialogue in turn: surfaces and materials where
    // there is a choice, the range, and whether shrinkage and swelling count.
    road.store(space);
    EXPECT_EQ(space.run(KLCOOR, range_keys(-1, 99999)).next, "KLMENU");
    Volumes volumes;
    const auto calculate = [&](Frame& frame) {
        Job job = choose_what_to_measure(frame);
        RANGEOPT(frame, job, Output::screen);
        volumes = measure(frame.files, frame.state, job);
    };
    EXPECT_EQ(space.run_dialogue(calculate, keys).next, "RETURNED");
    return volumes;
}

// The floor of 0.05 keeps small and zero values from needing an exact match; above 500 the
// relative part takes over, so 5000 may be off by 0.5.
auto Within(double expected) { return testing::DoubleNear(expected, std::max(0.05, std::abs(expected) * 1e-4)); }

/// The centroid of a sliver is of no account, so it is judged by the moment.
void expect_area(EndArea found, double area, double moment) {
    EXPECT_THAT(found.area, Within(area));
    EXPECT_THAT(found.area * found.centroid, Within(moment));
}

/// The elevation of the road, and whether it is in feet.
class SurveyToVolumes : public testing::TestWithParam<std::tuple<double, bool>> {
protected:
    // The units are set before a test stores or designs anything, so both programs work in the
    // same ones.
    SurveyToVolumes() { set_units(space.state, std::get<bool>(GetParam())); }

    Workspace space;
    const double grade = std::get<double>(GetParam());
    // Areas times lengths give cubic feet or cubic metres, and dividing by this gives the volumes
    // in cubic yards or cubic metres.
    const double unit = std::get<bool>(GetParam()) ? 27 : 1;
};

// Single precision has steps of about 0.00001 at elevation 100 but about 0.001 at 9000, so the
// high road shows any loss of digits in the differences of elevations.
INSTANTIATE_TEST_SUITE_P(Everywhere, SurveyToVolumes,
                         testing::Combine(testing::Values(100.0, 9000.0), testing::Bool()));

TEST_P(SurveyToVolumes, LevelGround) {
    TestRoad road;
    road.profile = {{0, grade}, {200, grade}};
    road.add_section(0, {level(grade + 5)});
    road.add_section(100, {level(grade + 2)});
    road.add_section(200, {level(grade - 3)});
    const Volumes volumes = volumes_of(space, road, range_keys(0, 200) + "type N");
    // The fill slope falls 1 in 2 from the edge at 12, so 3 down it meets the ground at 12 + 2 x 3
    // = 18.
    EXPECT_THAT(stored_points(space, 2, 2).back(), testing::FieldsAre(Within(18), Within(grade - 3)));
    // A cut 5 deep has (24 + 44) / 2 x 5 = 170, one 2 deep has 56, and the fill 3 high has 90.
    // Averaging the ends over 100 each counts the middle section twice and the outer ones once,
    // times 50.
    EXPECT_THAT(volumes.tail.sum_cut, Within((170 + 2 * 56) * 50 / unit));
    EXPECT_THAT(volumes.tail.sum_fill, Within(90 * 50 / unit));
}

TEST_P(SurveyToVolumes, AnUndercutInsideStrippedTopsoilIsPaidOnce) {
    // A fill 1.5 high and 24 wide over topsoil 1 deep that is stripped; the undercut lies 2 below the subgrade.
    TestRoad road({{"TOPSOIL", 0, true}, {"SOIL"}}, {"SUBGRADE", "UNDERCUT"});
    road.templates[1] = template_of({{{0, 0, 1}, {12, 0, 2}}, {{0, -2, 1}, {10, -2}, {12, 0}}});
    road.profile = {{0, grade}, {100, grade}};
    for (const double station : {0, 100}) road.add_section(station, {level(grade - 1.5), level(grade - 2.5)});
    // Ticks both entries of a list. It is used twice, first for the surfaces and then for the
    // materials.
    const std::string all = "key SPACE DOWN SPACE ENTER\n";
    const Volumes volumes = volumes_of(space, road, all + all + range_keys(0, 100) + "type N");
    // The topsoil under the fill's 30 feet, and the fill on the soil below it.
    EXPECT_THAT(volumes.tail.sum_cut, Within(30 * 100 / unit));
    // The stripped topsoil has to be filled again, so its 30 square feet come on top of the 40.5
    // of the fill above the ground.
    EXPECT_THAT(volumes.tail.sum_fill, Within((1.5 * (24 + 30) / 2 + 30) * 100 / unit));
}

TEST_P(SurveyToVolumes, SideHillInACurve) {
    TestRoad road;
    road.profile = {{0, grade}, {2000, grade}};
    road.bend(90, 200);
    // On ground rising 1 in 4, the 1 in 2 slope from 12 catches at 24, 6 above the road, since 6 =
    // 24 / 4 = (24 - 12) / 2.
    for (const double station : {850, 900, 1000, 1050}) road.add_section(station, {hillside(grade, 0.25)});
    const Volumes volumes = volumes_of(space, road, range_keys(850, 1050) + "type N");
    // Either side is the triangle (0, 0), (12, 0), (24, 6), and the road turns right by one radian.
    EXPECT_THAT(stored_points(space, 0, 2),
                RunsThrough({{-24, grade - 6}, {-12, grade}, {0, grade}, {12, grade}, {24, grade + 6}}));
    // The centroid of the triangle lies at (0 + 12 + 24) / 3 = 12, with the cut to the right and
    // the fill to the left.
    expect_area(volumes.sections[1].areas.cut, 36, 36 * 12);
    expect_area(volumes.sections[1].areas.fill, 36, -36 * 12);
    // In a curve the volume follows the path of the centroid. Over one radian, a centroid 12
    // towards the centre travels 200 - 12, and one 12 away from it 200 + 12.
    EXPECT_THAT(volumes.tail.sum_cut, Within(36 * (200 - 12) / unit));
    EXPECT_THAT(volumes.tail.sum_fill, Within(36 * (200 + 12) / unit));
}

TEST_P(SurveyToVolumes, InsideAndOutsideTheOverbreakLineAddUpToAll) {
    // Topsoil 1 deep and stripped over soil; a cut 5 deep with 1:1 slopes and an overbreak distance of 1, dug
    // between vertical faces 20 out. All is 40 of topsoil and 160 of soil; inside the line the topsoil is 35 (34,
    // and a triangle of 1/2 over it on either side) and the soil 120 (96, 2 x 4 under the steps, 2 x 8 under the
    // slopes). Nothing was placed, so nothing is filled.
    TestRoad road({{"TOPSOIL", 0, true}, {"SOIL"}}, {"SUBGRADE", "OVERBREAK"}, {"DUG"});
    for (const Side side : both_sides) road.templates[1].side_slopes[Detail::cut][side] = {{slope_of(1), 0}};
    road.templates[1].overbreak = 1;
    road.profile = {{0, grade}, {100, grade}};
    const Polyline dug{{-20, grade + 5}, {-20, grade}, {20, grade}, {20, grade + 5}};
    // The two empty lines keep the places of the designed surfaces, so that the dug line comes
    // fifth, after two materials and two surfaces.
    for (const double station : {0, 100}) road.add_section(station, {level(grade + 5), level(grade + 4), {}, {}, dug});
    const std::string keys = "key RIGHT SPACE ENTER\nkey SPACE DOWN SPACE ENTER\n" + range_keys(0, 100) + "type N\n";
    // The three runs differ only in the last answer, which picks the part inside the line, outside
    // it, or all.
    const IntervalVolumes inside = volumes_of(space, road, keys + "key UP ENTER").tail;
    space.put("SEC", "-1");
    space.run(KLCOOR);
    const IntervalVolumes outside = volumes_of(space, road, keys + "key DOWN ENTER").tail;
    const IntervalVolumes all = volumes_of(space, road, keys + "key DOWN DOWN ENTER").tail;
    EXPECT_THAT(inside.sum_cut, Within(155 * 100 / unit));
    EXPECT_THAT(outside.sum_cut, Within(45 * 100 / unit));
    EXPECT_THAT(all.sum_cut, Within(200 * 100 / unit));
    EXPECT_EQ(inside.sum_fill, 0);
    EXPECT_EQ(outside.sum_fill, 0);
    EXPECT_EQ(all.sum_fill, 0);
}

// Interpolates between the points around x, which must not lie beyond the last point, or the
// search runs off the end. Between (0, 100) and (10, 102), x = 2.5 gives 100.5.
double elevation_at(const Polyline& line, double x) {
    std::size_t i = 1;
    while (line[i].offset < x) ++i;
    const double along = (x - line[i - 1].offset) / (line[i].offset - line[i - 1].offset);
    return line[i - 1].elevation * (1 - along) + line[i].elevation * along;
}

/// The flat template over stripped topsoil, soil and rock, by small steps.
struct Stepwise {
    static constexpr double step = 0.0005;
    // Left first, then right. Each is the middle of the last strip before the slope meets the
    // ground, so it is within one step of the true catch point.
    std::array<double, 2> catch_offset{};
    /// Topsoil, soil, rock and fill.
    std::array<double, 4> area{}, moment{};

    Stepwise(const std::vector<Polyline>& originals, double grade) {
        for (const int sign : {-1, 1}) {
            // The ground at the edge of the road decides between a cut slope going up and a fill
            // slope going down, both 1 in 2.
            const double rise = elevation_at(originals[0], sign * 12) >= grade ? 0.5 : -0.5;
            for (int n = 0;; ++n) {
                const double out = (n + 0.5) * step;
                const double design = grade + rise * std::max(0.0, out - 12);
                // Multiplying by rise makes one test serve both cases: a cut slope ends when it
                // comes out above the ground, a fill slope when it goes below. The loop has no
                // other end, so the ground has to reach past the catch point.
                if (out > 12 && (design - elevation_at(originals[0], sign * out)) * rise > 0) break;
                catch_offset[sign > 0] = sign * out;
                add(originals, sign * out, design);
            }
        }
    }

    void add(const std::vector<Polyline>& originals, double x, double design) {
        const double soil = elevation_at(originals[1], x);
        const double rock = elevation_at(originals[2], x);
        // Topsoil counts in full even under a fill, which is why the fill is measured from the
        // soil. With ground 98, soil 95.5, rock 93 and design 100, the topsoil is 2.5, the fill
        // 4.5, and soil and rock come out negative and add nothing.
        const std::array depths{elevation_at(originals[0], x) - soil, soil - std::max(design, rock), rock - design,
                                design - soil};
        for (std::size_t i = 0; i < 4; ++i) {
            area[i] += std::max(depths[i], 0.0) * step;
            moment[i] += std::max(depths[i], 0.0) * step * x;
        }
    }
};

std::vector<Polyline> random_ground(std::mt19937& random, double grade) {
    // Uses the raw numbers of the generator, whose sequence the standard fixes, unlike that of the
    // library's distributions. A seed thus gives the same ground everywhere.
    const auto between = [&](double low, double high) { return low + (high - low) * (random() % 10000) / 10000; };
    const double centre = grade + between(-8, 8);
    const double tilt = between(-0.15, 0.15);
    std::vector<Polyline> originals(3);
    for (std::size_t layer = 0; layer < 3; ++layer) {
        for (int n = -15; n <= 15; ++n) {
            // Points 6 apart and moved by up to 2 stay in order, as elevation_at needs. They reach
            // at least 88 to either side, well past any catch point.
            const double offset = 6 * n + between(-2, 2);
            // Layers 2.5 apart and moved by up to 1 keep at least 0.5 between them, so they cannot
            // cross.
            const double elevation = centre + tilt * offset - 2.5 * layer + between(-1, 1);
            originals[layer].push_back({to_single(offset), to_single(elevation)});
        }
    }
    return originals;
}

TEST_P(SurveyToVolumes, RandomGround) {
    constexpr int count = 20;
    TestRoad road({{"TOPSOIL", 0, true}, {"SOIL"}, {"ROCK"}});
    road.profile = {{0, grade}, {2000, grade}};
    std::mt19937 random(1987);
    for (int i = 0; i < count; ++i) road.add_section(50 * i, random_ground(random, grade));
    const Volumes volumes =
        volumes_of(space, road, "key SPACE DOWN SPACE DOWN SPACE ENTER\n" + range_keys(0, 50 * (count - 1)) + "type N");

    double cut = 0;
    double fill = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const Stepwise expected(road.points[i], grade);
        const Polyline design = stored_points(space, i, 4);
        EXPECT_NEAR(design.front().offset, expected.catch_offset[0], 0.001);
        EXPECT_NEAR(design.back().offset, expected.catch_offset[1], 0.001);
        // The three materials come in the order of the road, and the fill is added last to match
        // the order in Stepwise.
        std::vector<EndArea> found = stored_areas(space, KLTDV, i + 1).materials;
        found.push_back(fill_of(stored_areas(space, KLTDV, i + 1)));
        for (std::size_t part = 0; part < 4; ++part) {
            EXPECT_THAT(found[part].area, Within(expected.area[part]));
            // The centroid of a tiny area is a quotient of two tiny sums, so only areas above 1
            // are judged by it.
            if (expected.area[part] > 1) {
                EXPECT_NEAR(found[part].centroid, expected.moment[part] / expected.area[part], 0.005);
            }
        }
        // An end section stands for half an interval, 25, and an inner one for half of each
        // neighbour, 50.
        const double length = i == 0 || i == count - 1 ? 25 : 50;
        cut += (expected.area[0] + expected.area[1] + expected.area[2]) * length / unit;
        // A fill below 0.5 is a sliver that the program leaves out. The cut needs no such test, as
        // the topsoil alone gives at least 0.5 x 24 = 12.
        if (expected.area[3] >= 0.5) fill += expected.area[3] * length / unit;
    }
    EXPECT_THAT(volumes.tail.sum_cut, Within(cut));
    EXPECT_THAT(volumes.tail.sum_fill, Within(fill));
}

/// A road on which every design element changes with the station, with sections from 700 to 1300 and an equation at
/// 950, where the sections back and ahead are of the given kinds.
TestRoad changing_road(double jump, SectionKind back, SectionKind ahead) {
    TestRoad road({{"EARTH", -15}});
    road.bend(30, 800, 100);
    road.superelevation = {{}, {6, {30, 150, 40, 80}, {30, 150, 40, 80}}, {}};
    road.profile = {{600, 96}, {1000, 106, 300}, {1400, 97}};
    road.templates = {{1, ditched_template()}, {2, ditched_template()}};
    road.templates[2].surfaces[0][Detail::fill] = mirrored({{0, 0, 1}, {18, 0, 2}});
    road.locations = {{900, 1}, {1200, 2}};
    road.ditches.right = {{1150, 99}, {1300, 95}};
    if (jump != 0) road.equations = {{950, 950 + jump}};
    // Sections past 950 are stored under shifted stations, while the design above stays the same
    // for every jump. At 950 itself there is one section without an equation and two with it. A
    // jump of -120 makes stations 830 to 950 occur twice, so a station alone does not tell which
    // side is meant.
    for (int station = 700; station <= 1300; station += 50) {
        const std::vector<Polyline> ground{hillside(102, 0.1)};
        if (station <= 950) road.add_section(station, ground, station == 950 ? back : SectionKind::regular);
        if (station > 950) road.add_section(station + jump, ground);
        if (station == 950 && jump != 0) road.add_section(station + jump, ground, ahead);
    }
    return road;
}

TEST(Equations, LeaveTheVolumesAsTheyAre) {
    using enum SectionKind;
    for (const auto& [back, ahead] :
         {std::pair{regular, regular}, {phantom, phantom}, {regular, phantom}, {phantom, regular}}) {
        Workspace plain;
        // Where only one side of the equation is a phantom, the other still measures the ground
        // there, so the plain road needs a regular section. Only two phantoms amount to one.
        const SectionKind single = back == phantom && ahead == phantom ? phantom : regular;
        const IntervalVolumes expected =
            volumes_of(plain, changing_road(0, single, single), range_keys(650, 1350) + "type Y").tail;
        // Guards against a comparison of volumes that are next to nothing, which would agree
        // whatever the equation did.
        ASSERT_GT(std::min(expected.sum_cut, expected.sum_fill), 500);
        for (const double jump : {1050.0, -120.0}) {
            Workspace space;
            const IntervalVolumes found =
                volumes_of(space, changing_road(jump, back, ahead), range_keys(650, 1350 + jump) + "type Y").tail;
            EXPECT_NEAR(found.sum_cut, expected.sum_cut, 1e-6) << jump;
            EXPECT_NEAR(found.sum_fill, expected.sum_fill, 1e-6) << jump;
        }
    }
}

TEST(Selection, AddsUpTheChosenSurfacesAndMaterials) {
    TestRoad road({{"SOIL", -20}, {"ROCK", 20}}, {"TOP", "BASE", "SUBGRADE", "UNDERCUT", "OVERBREAK"}, {"DUG"});
    // The top stands 3 above the subgrade at the centre and the base 1, both running out at 12, so
    // the layers are 24 and 12 square feet. The undercut is 2 deep, 24 wide above and 16 below, or
    // 40.
    road.templates[1] =
        template_of({{{0, 3, 1}, {12, 0}}, {{0, 1, 1}, {12, 0}}, {{0, 0, 1}, {12, 0}}, {{0, -2, 1}, {8, -2}, {12, 0}}});
    road.templates[1].overbreak = 1;
    for (const double station : {0, 27})
        road.add_section(station, {level(105), level(102), {}, {}, {}, {}, {}, level(100, 30)});
    Workspace space;
    const std::string range = range_keys(0, 27);
    const std::string both = "key SPACE DOWN SPACE ENTER\n" + range;
    const std::string rock = "key DOWN SPACE ENTER\n" + range;
    const std::string dug = "key RIGHT SPACE ENTER\n";
    // Over 27 feet, the cubic yards are the square feet.
    const struct {
        const char* what;
        std::string keys;
        // With the subgrade the soil cut is 114 and the rock cut 56, and the undercut adds 40 of
        // rock. A cut is divided by 1.2 for soil and 0.8 for rock to get the fill it makes, so the
        // undercut alone fills 40 x 0.8 = 32, and 114 with 96 make 95 + 120 = 215 out of 210. The
        // overbreak line adds a step 1 wide and 5 deep on either side: 170 + 10 = 180.
        double cut, fill;
    } cases[] = {
        {"both layers", "key SPACE DOWN SPACE ENTER\n" + range, 0, 36},
        {"a layer drops the earthwork", "key DOWN DOWN SPACE UP SPACE ENTER\n" + range, 0, 12},
        {"rock only", "key DOWN DOWN SPACE ENTER\n" + rock + "type N", 56, 0},
        {"undercut is refilled", "key DOWN DOWN SPACE DOWN SPACE ENTER\n" + both + "type N", 210, 40},
        {"with swelling rock", "key DOWN DOWN DOWN SPACE ENTER\n" + both + "key ENTER", 40, 32},
        {"with both materials", "key DOWN DOWN SPACE DOWN SPACE ENTER\n" + both + "type Y", 210,
         40 * 210 / (114 / 1.2 + 96 / 0.8)},
        {"inside the overbreak line", dug + both + "type N\nkey UP ENTER", 180, 0},
    };
    for (const auto& c : cases) {
        const IntervalVolumes total = volumes_of(space, road, c.keys).tail;
        EXPECT_NEAR(total.sum_cut, c.cut, 0.001) << c.what;
        EXPECT_NEAR(total.sum_fill, c.fill, 0.001) << c.what;
    }

    space.put("SEC", "-1");
    space.run(KLCOOR);
    // The dug area is 60 wide and 5 deep, or 300, of which 180 lie inside the line.
    EXPECT_NEAR(volumes_of(space, road, dug + both + "type N\nkey DOWN ENTER").tail.sum_cut, 120, 0.001);
    // Here all the rock is asked for, 60 wide and 2 deep, on both sides of the line together.
    EXPECT_NEAR(volumes_of(space, road, dug + rock + "type N\nkey DOWN DOWN DOWN ENTER").tail.sum_cut, 120, 0.001);
}

}  // namespace
}  // namespace vorentis::klquan
