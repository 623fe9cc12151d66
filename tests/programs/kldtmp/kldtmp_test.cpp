/*
 * Checks KLDTMP, which cuts sections along a new design alignment from the ground of surveyed
 * sections. The fixture writes a survey and a design, runs the program on a script, and compares
 * the stored sections with surfaces known by formula. Later tests compare them with a second,
 * separately written cut through the same triangles. Other tests follow the files: where the
 * survey is kept, what a moved or withdrawn design discards, which program must run next, and that
 * a refused or failing run leaves the project whole.
 */
#include "programs/kldtmp/kldtmp.h"

#include "lib/design/end_area_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/project/terrain_mark.h"
#include "programs/klcoor/klcoor.h"
#include "tests/lib/stations/surveyed_project.h"

namespace vorentis {
namespace {

using testing::ElementsAre;

// The script has no newline at its end, so a caller that adds further steps must begin them with
// one.
std::string at_interval(int interval) { return "type " + std::to_string(interval) + "\nkey ENTER\ntype P"; }

/// Shots that go up and down by 1, so that no thinning removes any.
Polyline furrows(int count, double from, double to) {
    // The count must be at least 2, since the spacing divides by one less: 33 shots from -40 to 40
    // stand 80 / 32 = 2.5 apart.
    Polyline shots;
    for (int i = 0; i < count; ++i) shots.push_back({from + (to - from) * i / (count - 1), 100.0 + i % 2});
    return shots;
}

// Each test gets a new workspace. The usual order is to survey, to design and then to process;
// what a test stores on the design's sections needs a processed design first.
class Processing : public testing::Test {
protected:
    // These numbers follow from the order in which `survey` adds the surfaces after the ground,
    // which is surface 1.
    static constexpr int topsoil = 2;
    static constexpr int actual = 3;
    static constexpr double topsoil_depth = 1.5;

    /// Sections over the tilted plane, 50 to either side, with topsoil; at equated stations, in running order.
    void survey(const Route& route, const std::vector<double>& stations) {
        write_survey_route(work, route);
        Project project = empty_project(20);
        project.add_surface(SurfaceClass::original, {"SUBSOIL"});
        project.add_surface(SurfaceClass::actual, {"MARCH"});
        // Sections are named by their equated stations, but a place on the route needs the running
        // distance, so both are kept side by side under one index.
        const std::vector<double> running = strict_running_stations(route.equations, stations).value();
        const auto below = [](PlanPoint point) { return tilted_plane(point) - topsoil_depth; };
        edit_sections(work, project, [&](Project& set, SectionStore& store) {
            for (std::size_t i = 0; i < stations.size(); ++i) {
                XSECROW& section = set.sections.emplace_back(set.blank_section(stations[i]));
                store.write(section, 1, shots_at(route, running[i], {-50, -21, 0, 13, 37, 50}, tilted_plane), {305});
                // The layer is surveyed only from -30 to 44 while the ground goes from -50 to 50,
                // so the program has to extend it to both ends.
                store.write(section, topsoil, shots_at(route, running[i], {-30, 5, 44}, below));
            }
        });
    }

    /// The survey runs north along the easting 0 from station 0 to 200, and the design 10 to the east of it.
    void survey_and_design() {
        // Seen from the design, the surveyed ground lies from -50 - 10 = -60 to 50 - 10 = 40.
        survey(straight({0, 0}, {0, 200}), {0, 50, 100, 150, 200});
        design(straight({10, 0}, {10, 200}));
    }

    // The route is only proposed here, as NAG and NEQ. It becomes the project's design alignment
    // when KLDTMP processes it.
    void design(const Route& route) { write_route(work, route, KLNAG, KLNEQ); }

    void process(const std::string& script, const std::string& next = "KLMENU") {
        // A failed assertion leaves only this helper, not the test that called it, so later checks
        // in that test still run and may fail as a consequence.
        ASSERT_EQ(work.run(KLDTMP, script).next, next) << "error " << work.state.ERRNUM << " at " << work.state.ERRLINE;
    }

    void store(int index, int surface, const Polyline& points, SectionSet set = SectionSet::design) {
        edit_sections(work, read_project(work.files, set), [&](Project& project, SectionStore& store) {
            // Room comes before the write because tests store more points than the project was
            // made for, such as 33 where it holds 20.
            store.make_room(points.size());
            store.write(project.sections[index], surface, points);
        });
    }

    /// Each ground point lies on the plane, and the layer keeps its depth over the ground's whole width.
    void expect_on_the_plane(const Route& route) {
        const Project project = read_project(work.files);
        const std::vector<double> running = running_stations(route.equations, stations_of(project));
        for (int index = 0; index < project.NX(); ++index) {
            SCOPED_TRACE(project.sections[index].station);
            const Polyline ground = points_at(work, index);
            const Polyline layer = points_at(work, index, topsoil);
            const auto plane_at = [&](double offset) {
                return shots_at(route, running[index], {offset}, tilted_plane)[0].elevation;
            };
            for (const auto point : ground) EXPECT_NEAR(point.elevation, plane_at(point.offset), 0.002);
            for (const auto point : layer) EXPECT_NEAR(point.elevation, plane_at(point.offset) - topsoil_depth, 0.002);
            // The loop over an empty layer would pass without checking a point, and the ends read
            // below need one to exist.
            ASSERT_FALSE(layer.empty());
            EXPECT_NEAR(layer.front().offset, ground.front().offset, 0.002);
            EXPECT_NEAR(layer.back().offset, ground.back().offset, 0.002);
        }
    }

    void expect_width(double left, double right, double tolerance = 0.002) {
        for (int index = 0; index < read_project(work.files).NX(); ++index) {
            const Polyline ground = points_at(work, index);
            EXPECT_NEAR(ground.front().offset, left, tolerance) << "section " << index;
            EXPECT_NEAR(ground.back().offset, right, tolerance) << "section " << index;
        }
    }

    std::vector<double> stations() { return stations_of(read_project(work.files)); }

    Workspace work;
};

TEST_F(Processing, WithoutADesignAlignmentSaysSo) {
    process("expect YOU DO NOT NEED TO USE THIS ROUTINE.\nkey SPACE");
    EXPECT_TRUE(work.data_files().empty());
}

TEST_F(Processing, SectionsHaveTheFullWidthAtEveryBearingAlsoAtTheEndsAndBesideAGap) {
    for (const double azimuth : {0.0, 90.0, 180.0, 270.0, 45.0, 0.0005, 33.3, 211.7, 314.9}) {
        SCOPED_TRACE(azimuth);
        work.restore({});
        // Azimuths turn clockwise from north while the angle here turns the other way from east,
        // so an azimuth of 0 becomes 90 degrees.
        const auto point = [&](double along, double right) {
            return FNINTERP({5000, 8000}, to_radians(90 - azimuth), along, right, Turn::right);
        };
        survey(straight(point(0, 0), point(300, 0), 1000), {1000, 1050, 1100, 1125, 1150, 1200, 1250, 1300});
        // A gap at 1200, and a phantom at 1125 whose ground is made up.
        store(5, ground_surface, {});
        edit_sections(work, read_project(work.files), [](Project& project, SectionStore& store) {
            project.sections[3].kind = SectionKind::phantom;
            // Ground at elevation 0 and only 5 wide to either side would spoil both the heights
            // and the widths checked below if the phantom entered the model.
            store.write(project.sections[3], ground_surface, {{-5, 0}, {5, 0}});
            store.write(project.sections[3], topsoil, {{-50, -topsoil_depth}, {50, -topsoil_depth}});
        });
        const Route route = straight(point(0, 12), point(300, 12));
        design(route);

        process(at_interval(25));
        // The gap at 1200 leaves no ground between the sections at 1150 and 1250, so 175, 200 and
        // 225 are missing, while 150 and 250 on its edges remain.
        EXPECT_THAT(stations(),
                    testing::Pointwise(testing::DoubleNear(1e-6), {0, 25, 50, 75, 100, 125, 150, 250, 275, 300}));
        expect_on_the_plane(route);
        expect_width(-62, 38);
    }
}

TEST_F(Processing, FollowsCurvesAndEquationsOnBothAlignments) {
    const Route surveyed = route_through({{{0, 0}}, {{400, 0}, 0, 500}, {{700, 300}}}, 1000, {{1300, 1210}});
    std::vector<double> at;
    for (int station = 1000; station <= 1300; station += 20) at.push_back(station);
    for (int station = 1210; station <= 1710; station += 20) at.push_back(station);
    survey(surveyed, at);
    const Route route = route_through({{{20, 0}}, {{400, 0}, 0, 480, 0, true, CourseKind::AZ, 60, 40}, {{680, 280}}}, 0,
                                      {{130, 500}, {800, 750}});
    design(route);

    process(at_interval(50));
    // 0 to 100, the first pair, 550 to 750, the second pair, 800 to 1050, four key stations and the end.
    EXPECT_EQ(stations().size(), 23U);
    expect_on_the_plane(route);
    // The two lines have different curves and are not parallel, so the offsets of the ground's
    // edges vary along the design and only their rough size is known.
    expect_width(-50, 50, 2);
    EXPECT_EQ(read_equations(work.files, KLDEQ), route.equations);
}

TEST_F(Processing, CopesWithSurveySectionsThatCrossInsideASharpCurve) {
    std::vector<double> at;
    for (int station = 0; station <= 380; station += 10) at.push_back(station);
    // The sections reach 50 to the inside of a curve whose radius is 25, so they pass its centre
    // and cross one another.
    survey(route_through({{{0, 0}}, {{200, 0}, 0, 25}, {{200, 200}}}, 0), at);
    const Route route = route_through({{{10, 3}}, {{197, 3}, 0, 70}, {{197, 180}}}, 0);
    design(route);

    process(at_interval(5));
    EXPECT_EQ(stations().size(), 70U);
    expect_on_the_plane(route);
    // The line turns left and runs 3 inside the surveyed one on both straights, so the ground to
    // its right reaches about 53 there.
    for (int index = 0; index < 70; ++index) EXPECT_GT(points_at(work, index).back().offset, 50) << index;
}

TEST_F(Processing, TheSurveySurvivesEveryDesignAndEveryFailingDisk) {
    survey_and_design();
    edit_sections(work, read_project(work.files), [](Project& project, SectionStore&) {
        project.sections[1].kind = SectionKind::control;
        project.sections[2].kind = SectionKind::phantom;
    });
    const FileContents surveyed = work.data_files();
    // Once a design is processed, the survey's files stand under names that begin with S, and the
    // names that began with R serve the design. The contents must match byte for byte, section
    // kinds included.
    const auto expect_survey_in = [&](const std::string& set) {
        for (const std::string rest : {"DP", "E1", "H1", "E2", "H2"})
            EXPECT_EQ(work.get(set + rest), surveyed.at("KLR" + rest + "ABC.DAT")) << set << rest;
    };
    // The script is run with the disk failing at one change after another. The count must exceed
    // 10, which proves that the run makes enough changes for the test to mean something.
    const auto process_failing = [&](const std::string& script) {
        EXPECT_GT(work.fail_each_change([&] { return work.run(KLDTMP, script); }), 10);
    };

    process_failing(at_interval(100));
    expect_survey_in("S");
    EXPECT_EQ(work.state.TWOALIGN, 1);
    EXPECT_EQ(work.get("DAG"), work.get("NAG"));

    // The first PI moves, and with it the origin of the model.
    store(0, actual, {{0, 1}, {5, 1}});
    work.put("TDV", "end areas");
    const Route second = straight({-20, 40}, {-20, 160});
    design(second);
    process_failing(at_interval(100));
    expect_survey_in("S");
    expect_on_the_plane(second);
    // The line moved to the easting -20, so the ground now lies from -50 + 20 = -30 to 50 + 20 =
    // 70. What was stored against the old line, the actual surface and the end areas, no longer
    // fits and must be gone.
    expect_width(-30, 70);
    for (const char* code : {"AS1", "AH1", "TDV"}) EXPECT_FALSE(work.files.exists(code)) << code;

    store(0, actual, {{0, 1}, {5, 1}});
    work.put("SUP", "superelevation");
    // Proposing the survey's own alignment withdraws the design. The survey then returns to its
    // first names, and everything that belonged to the design goes, the proposal included.
    work.put("NAG", work.get("SAG"));
    process_failing("");
    FileContents restored = surveyed;
    restored.erase("KLNAGABC.DAT");
    EXPECT_EQ(work.data_files(), restored);
    EXPECT_EQ(work.state.TWOALIGN, 0);

    design(second);
    process(at_interval(100));
    expect_survey_in("S");
}

TEST_F(Processing, ADesignThatWasNeverProcessedIsForgotten) {
    survey(route_through({{{0, 0}}, {{0, 200}}}, 0, {{100, 500}}), {0, 100, 500, 600});
    const FileContents surveyed = work.data_files();
    work.put("NAG", work.get("SAG"));
    // These files are leftovers of a design without any processed sections. Their contents are no
    // valid data, so the program must drop them and not depend on reading them.
    for (const char* code : {"NEQ", "SUP", "TMF", "DAG", "DEQ"}) work.put(code, "40");
    process("");
    EXPECT_EQ(work.data_files(), surveyed);
}

TEST_F(Processing, ADesignThatCrossesNoGroundIsRefusedAndChangesNothing) {
    const auto expect_refused = [&](const Route& route) {
        design(route);
        // The copy is taken after the new route is written, so a refusal must also leave the
        // proposal in place for the user to correct.
        const FileContents before = work.data_files();
        const int two_alignments = work.state.TWOALIGN;
        process(at_interval(100) + "\nexpect THE DESIGN ALIGNMENT DOES NOT CROSS THE GROUND OF\nkey SPACE");
        EXPECT_EQ(work.data_files(), before);
        EXPECT_EQ(work.state.TWOALIGN, two_alignments);
    };
    survey_and_design();
    process(at_interval(100));
    store(0, actual, {{0, 1}, {5, 1}});
    expect_refused(straight({10, 300}, {10, 500}));

    // Before the first design: a single section, and then sections of one shot.
    work.restore({});
    // Triangles need two neighbouring sections with at least three shots between them; one section
    // alone, or sections of a single shot, give no surface to cut.
    survey(straight({0, 0}, {0, 200}), {100});
    expect_refused(straight({10, 0}, {10, 200}));
    survey(straight({0, 0}, {0, 200}), {0, 50, 100});
    for (const int index : {0, 1, 2}) store(index, ground_surface, {{0, 300}});
    expect_refused(straight({10, 0}, {10, 200}));
}

TEST_F(Processing, StationsThatLoseTheirGroundAreNamedBeforeTheirKeptSectionsGo) {
    survey_and_design();
    process(at_interval(100));
    store(2, actual, {{-9, 290}, {9, 290}});
    // Both stations now hold a surface that cannot be rebuilt from the survey. Losing station 200
    // would lose such data, which is why the program has to ask first.
    store(1, actual, {{-9, 290}, {9, 290}});
    // The survey's last two sections lose their ground, and the model ends at 100.
    for (const int index : {3, 4}) store(index, ground_surface, {}, SectionSet::survey);
    work.disk.remove(work.files.path("TMF"));
    const FileContents before = work.data_files();
    // The question stands below the program's title, which it leaves whole.
    const std::string script =
        "type P\nexpect THE NEW GROUND DOES NOT REACH THESE STATIONS\nexpect     200.00\nexpect │        PROCESS "
        "ALIGNMENT         │\n";

    // The answer N must leave all files as they were. With Y, station 200 goes, and KLCOOR comes
    // next because the surface kept at 100 lies under newly built ground.
    process(script + "type N");
    EXPECT_EQ(work.data_files(), before);
    process(script + "type Y", "KLCOOR");
    EXPECT_THAT(stations(), ElementsAre(0, 100));
    EXPECT_THAT(points_at(work, 1, actual), Follows({{-9, 290}, {9, 290}}));
}

TEST_F(Processing, OnAnUnchangedAlignmentOnlyMarkedStationsAreBuiltFromTheStoredModel) {
    survey_and_design();
    process(at_interval(100));
    const Polyline by_hand = furrows(33, -40, 40);
    store(0, ground_surface, by_hand);
    store(2, actual, by_hand);
    // The survey's ground file is made unreadable on purpose: the run succeeds only if it cuts
    // from the stored model and never goes back to the survey.
    work.put("SE1", "not needed again");

    process("key DOWN\ntype DDYAA75\nkey ENTER\ntype P");
    EXPECT_THAT(stations(), ElementsAre(0, 75, 200));
    // Station 0 was not marked, so its ground, changed by hand, must survive; only the added
    // station 75 shows the plane.
    EXPECT_THAT(points_at(work, 0), Follows(by_hand));
    EXPECT_THAT(points_at(work, 1), Follows(shots_at(straight({10, 0}, {10, 200}), 75, {-60, 40}, tilted_plane)));
    EXPECT_THAT(points_at(work, 2, actual), Follows(by_hand));
    EXPECT_EQ(read_terrain_mark(work.files), 40);
}

TEST_F(Processing, AMovedStationHasItsEndAreasMeasuredAgain) {
    survey_and_design();
    design(straight({10, -50}, {10, 200}));
    process(at_interval(100));
    // The line now starts 50 before the survey, so station 0 has no ground. Stations 100 and 200
    // lie at the northings 50 and 150, and 250 is the end of the line.
    ASSERT_THAT(stations(), ElementsAre(100, 200, 250));
    for (const int index : {0, 1}) store(index, actual, {{-9, 290}, {9, 290}});

    // The added station misses the survey, so the moved one is the second section still.
    process("type AA10\nkey ENTER DOWN DOWN ENTER\ntype 180\nkey ENTER\ntype P", "KLCOOR");
    EXPECT_THAT(stations(), ElementsAre(100, 180, 250));
    EXPECT_EQ(work.get("SEC"), "2\r\n");
}

TEST_F(Processing, AChangedSurveyRebuildsTheGroundAndKeepsTheOtherSurfacesWhole) {
    survey_and_design();
    process(at_interval(100));
    EXPECT_EQ(read_project(work.files).MNOP, 20);
    const Polyline as_built = furrows(25, -40, 40);
    store(1, actual, as_built);

    // Whether the model asks for a smaller MNOP than the kept section needs, or for a larger one.
    for (const auto& [shots, MNOP] : {std::pair{3, 30}, std::pair{54, 70}}) {
        // The new shots belong to the survey's section at 100. Measured from the design, 10
        // further east, -43 to 10 becomes -53 to 0. The kept surface has 25 points, so MNOP may
        // not fall below that even when the ground needs only 3.
        store(2, ground_surface, furrows(shots, -43, 10), SectionSet::survey);
        work.disk.remove(work.files.path("TMF"));
        process("expect 100.00 ♦\ntype P", "KLCOOR");
        EXPECT_EQ(read_project(work.files).MNOP, MNOP);
        EXPECT_THAT(points_at(work, 1), Follows(furrows(shots, -53, 0)));
        EXPECT_THAT(points_at(work, 1, actual), Follows(as_built));
    }
}

TEST_F(Processing, AGroundThatIsBuiltAgainHasTheKeptSurfacesMeasuredAgainstIt) {
    survey_and_design();
    process(at_interval(100));
    store(1, actual, {{-9, 290}, {9, 290}});
    work.disk.remove(work.files.path("TMF"));
    process("type P", "KLCOOR");
    // SEC names sections by their place in the list, counted from 1; the one at station 100 is the
    // second and the only one with a surface to measure again.
    EXPECT_EQ(work.get("SEC"), "2\r\n");

    ASSERT_EQ(work.run(KLCOOR).next, "KLMENU");
    const Project project = read_project(work.files);
    const VOLREC areas = read_end_areas(work.files.read_records(KLAV(1), VOLREC::length(project.NO)),
                                        project.sections[1].record(ground_surface));
    // Across the station at 100 the ground lies at 297.9 + 0.04 x, and the subsoil 1.5 below it.
    EXPECT_NEAR(areas.materials[0].area, 1.5 * 18, 0.001);
    EXPECT_NEAR(areas.materials[1].area, 6.4 * 18, 0.001);
    // The level part of the section balances about the middle, so only the slope shifts the
    // centroid: 0.04 x 2 x 729 / 3 = 19.44, divided by the area 115.2, gives 0.169 to the right.
    EXPECT_NEAR(areas.materials[1].centroid, 0.04 * 2 * 729 / 3 / (6.4 * 18), 0.001);
}

TEST_F(Processing, ANewEquationRestationsTheDesign) {
    survey_and_design();
    process(at_interval(100));
    design(route_through({{{10, 0}}, {{10, 200}}}, 0, {{50, 1050}}));
    process(at_interval(100));
    // The place of the line is unchanged, but its last 150 count from 1050, so the end at 200
    // becomes 1200 and both names of the equation's point get a section.
    EXPECT_THAT(stations(), ElementsAre(0, 50, 1050, 1100, 1200));
}

TEST_F(Processing, HandsOverToARightOfWayThatIsBasedOnAMovedDesign) {
    const auto base_right_of_way = [&](RightOfWayBasis basis) {
        RightOfWayLines lines;
        lines.header.basis = basis;
        lines.left = {{}, {}};
        ProjectUpdate update(work.files);
        write_right_of_way(update, lines);
        update.commit();
    };
    survey_and_design();
    base_right_of_way(RightOfWayBasis::survey);
    process(at_interval(100));

    // Basing the lines on the design is not enough to call for KLROFW: an unchanged alignment
    // still returns to the menu. Moving the design does call for it, and so does withdrawing it.
    base_right_of_way(RightOfWayBasis::design);
    process("type P");
    design(straight({5, 0}, {5, 200}));
    process(at_interval(100), "KLROFW");
    EXPECT_EQ(work.state.FUNCODE, 2);
    work.put("NAG", work.get("SAG"));
    process("", "KLROFW");
}

/// The ground of a survey along the easting 0, cut along a line of northing, as the survey's triangles give it: each
/// pair of sections joined along the shorter diagonal of each quad, and the line's crossings with the edges.
class IndependentCut {
public:
    struct Shot {
        double east, north, elevation;
    };

    // Offsets serve as eastings because the survey runs north along 0. Sections must be added from
    // south to north, with at least one shot each and the shots from west to east.
    void add_section(double northing, const Polyline& shots) {
        std::vector<Shot>& row = rows_.emplace_back();
        for (const SectionPoint shot : shots) row.push_back({shot.offset, northing, shot.elevation});
    }

    /// From west to east, offsets measured from `centre_east`.
    Polyline along(double northing, double centre_east) const {
        Polyline crossings;
        const auto cross = [&](const Shot& a, const Shot& b) {
            // An edge that only touches the line, or lies along it, gives no crossing, which also
            // keeps the division below from a zero. A line exactly on a section would therefore
            // find nothing, so callers cut a hair beside it.
            if ((a.north - northing) * (b.north - northing) >= 0) return;
            const double share = (northing - a.north) / (b.north - a.north);
            crossings.push_back(
                {a.east + share * (b.east - a.east) - centre_east, a.elevation + share * (b.elevation - a.elevation)});
        };
        for (std::size_t r = 1; r < rows_.size(); ++r) {
            const std::vector<Shot>& back = rows_[r - 1];
            const std::vector<Shot>& ahead = rows_[r];
            std::size_t i = 0;
            std::size_t j = 0;
            cross(back[0], ahead[0]);
            while (i + 1 < back.size() || j + 1 < ahead.size()) {
                // The tests for the ends come first, so that no index runs past a section.
                // Otherwise the shorter diagonal wins, and equal ones advance along the section
                // ahead. Each step adds one edge, so sections of 21 shots give 21 + 21 - 1 = 41.
                const bool step_back =
                    j + 1 == ahead.size() ||
                    (i + 1 < back.size() && length(back[i], ahead[j + 1]) > length(back[i + 1], ahead[j]));
                if (step_back)
                    ++i;
                else
                    ++j;
                cross(back[i], ahead[j]);
            }
        }
        std::ranges::sort(crossings, {}, &SectionPoint::offset);
        return crossings;
    }

private:
    static double length(const Shot& a, const Shot& b) { return std::hypot(a.east - b.east, a.north - b.north); }

    std::vector<std::vector<Shot>> rows_;
};

TEST_F(Processing, SectionsOverRollingGroundStayWithinTheLastDecimalOfTheModel) {
    const auto hills = [](PlanPoint p) {
        return 300 + 6 * std::sin(p.east / 13) + 4 * std::cos(p.north / 37) + 0.03 * p.east;
    };
    const Route surveyed = straight({0, 0}, {0, 200});
    write_survey_route(work, surveyed);
    edit_sections(work, empty_project(40), [&](Project& project, SectionStore& store) {
        for (int station = 0; station <= 200; station += 50) {
            // Inner shots are shifted by -1, 0 or 1 in a pattern that changes with the station, so
            // that the quads differ in shape; at station 50 the shot for k = 1 lies at -45 + 1 =
            // -44. The two end shots stay at 50 to either side.
            std::vector<double> offsets;
            for (int k = 0; k <= 20; ++k)
                offsets.push_back(-50 + 5 * k + (k % 20 == 0 ? 0 : (station / 50 + k) % 3 - 1));
            store.write(project.sections.emplace_back(project.blank_section(station)), ground_surface,
                        shots_at(surveyed, station, offsets, hills));
        }
    });
    IndependentCut model;
    // The model is built from the shots as stored, so that their rounding does not count as an
    // error of the cut.
    for (int index = 0; index < 5; ++index) model.add_section(50.0 * index, points_at(work, index));

    design(straight({10, 2}, {10, 200}));
    process(at_interval(25));
    const Project project = read_project(work.files);
    ASSERT_EQ(project.NX(), 9);
    for (int index = 0; index < project.NX(); ++index) {
        const double station = project.sections[index].station;
        SCOPED_TRACE(station);
        const Polyline stored = points_at(work, index);
        // The design starts at the northing 2 and ends on the last survey section at 200, where
        // `along` would find no crossing; the clamp holds the cut just inside.
        const Polyline cut = model.along(2 + std::clamp(station, 0.00001, 197.99999), 10);
        EXPECT_NEAR(stored.front().offset, cut.front().offset, 0.002);
        EXPECT_NEAR(stored.back().offset, cut.back().offset, 0.002);
        for (const SectionPoint corner : cut) EXPECT_NEAR(height_on(stored, corner.offset), corner.elevation, 0.0101);
        for (const SectionPoint point : stored) EXPECT_NEAR(height_on(cut, point.offset), point.elevation, 0.0101);
        EXPECT_LT(stored.size(), cut.size());
    }
}

/// The area between two lines of points over the width of the first, straight between their points.
double area_between(const Polyline& line, const Polyline& other) {
    // Breaks are the offsets of both lines within the width of the first, so neither line bends
    // between two of them. A break that occurs twice gives a width of 0 and adds nothing.
    std::vector<double> breaks;
    for (const Polyline* points : {&line, &other})
        for (const SectionPoint point : *points)
            if (point.offset >= line.front().offset && point.offset <= line.back().offset)
                breaks.push_back(point.offset);
    std::ranges::sort(breaks);
    double area = 0;
    for (std::size_t i = 1; i < breaks.size(); ++i) {
        // The two lines are straight between breaks, so that the gap is too; it may change sign within.
        const double a = height_on(line, breaks[i - 1]) - height_on(other, breaks[i - 1]);
        const double b = height_on(line, breaks[i]) - height_on(other, breaks[i]);
        const double width = breaks[i] - breaks[i - 1];
        // Gaps of one sign form a trapezoid, those of opposite signs two triangles. With a width
        // of 10 and gaps of 1 and -3, the triangles are 1.25 and 11.25, and the formula gives 10 x
        // 10 / 8 = 12.5. Zero gaps take the first branch, so the divisor is never 0.
        area += a * b >= 0 ? width * std::abs(a + b) / 2 : width * (a * a + b * b) / (2 * (std::abs(a) + std::abs(b)));
    }
    return area;
}

TEST_F(Processing, SectionsKeepToTheModelInFeetAndMetresAtEveryHeading) {
    using Ground = double (*)(double along, double across);
    // Ground is given by distance along and across the survey, whatever its heading. A cut here
    // crosses 41 edges, so a share of 0.75 allows 30 points and one of 0.1 allows 4.
    struct Case {
        const char* what;
        double azimuth;
        bool metric;
        Ground ground;
        /// Shots every 5 across and sections every 50, so that each quad's diagonals are equal.
        bool regular;
        /// How many of the model's crossings the thinning may keep: where the ground bends gently, it leaves some out.
        double share_kept;
    };
    const Ground plane = [](double s, double o) { return 300 + 0.02 * s + 0.05 * o; };
    const Ground valley = [](double s, double o) { return 300 + 0.004 * o * o + 0.01 * s; };
    const Ground gentle_valley = [](double s, double o) { return 300 + 0.0004 * o * o + 0.01 * s; };
    const Ground hills = [](double s, double o) { return 300 + 5 * std::sin(o / 13) * std::sin(s / 29); };
    const Ground metric_valley = [](double s, double o) { return 90 + 0.0012 * o * o + 0.003 * s; };
    const Ground metric_gentle_valley = [](double s, double o) { return 90 + 0.00012 * o * o + 0.003 * s; };
    const Ground metric_hills = [](double s, double o) { return 90 + 1.5 * std::sin(o / 13) * std::sin(s / 29); };
    const Case cases[] = {
        {"a plane, heading north-east, in feet", 45, false, plane, false, 0.1},
        {"a parabolic valley, heading north, in feet", 0, false, valley, false, 1},
        {"a gentle valley, heading north, in feet", 0, false, gentle_valley, false, 0.75},
        {"a product of sines on a regular grid, heading north, in feet", 0, false, hills, true, 1},
        {"a parabolic valley, heading north, in metres", 0, true, metric_valley, false, 1},
        {"a product of sines on a regular grid, heading 33.3, in metres", 33.3, true, metric_hills, true, 1},
        {"a product of sines on a regular grid, heading north-east, in metres", 45, true, metric_hills, true, 1},
        {"a gentle valley on a regular grid, heading north-east, in metres", 45, true, metric_gentle_valley, true,
         0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        work.restore({});
        work.state.UNITS = c.metric ? "M" : "FT";
        work.state.DECIMALS = c.metric ? 3 : 2;
        const double last_decimal = 10 * work.state.TOL();
        const auto point = [&](double along, double right) {
            return FNINTERP({5003, 1003}, to_radians(90 - c.azimuth), along, right, Turn::right);
        };
        write_survey_route(work, straight(point(0, 0), point(200, 0)));
        IndependentCut model;
        edit_sections(work, empty_project(40), [&](Project& project, SectionStore& store) {
            for (int station = 0; station <= 200; station += 50) {
                Polyline shots;
                for (int k = 0; k <= 20; ++k) {
                    const double jitter = c.regular || k % 20 == 0 ? 0 : (station / 50 + k) % 3 - 1;
                    const double offset = -50 + 5 * k + jitter;
                    shots.push_back({offset, c.ground(station, offset)});
                }
                store.write(project.sections.emplace_back(project.blank_section(station)), ground_surface, shots);
                // The comparison model takes the shots by station and offset, without the heading,
                // so each heading has to give the same sections.
                model.add_section(station, shots);
            }
        });

        design(straight(point(2, 10), point(200, 10)));
        process(at_interval(25));
        const Project project = read_project(work.files);
        ASSERT_EQ(project.NX(), 9);
        for (int index = 0; index < project.NX(); ++index) {
            const double station = project.sections[index].station;
            SCOPED_TRACE(station);
            const Polyline stored = points_at(work, index);
            // Each section line stands a hair past its station, the last one a hair before.
            const Polyline cut = model.along(2 + station + (index + 1 < project.NX() ? 1e-5 : -1e-5), 10);
            const double width = cut.back().offset - cut.front().offset;
            EXPECT_NEAR(stored.front().offset, cut.front().offset, 2 * work.state.TOL());
            EXPECT_NEAR(stored.back().offset, cut.back().offset, 2 * work.state.TOL());
            // Elevations are stored as singles, which hold these to some 0.00002.
            for (const SectionPoint corner : cut)
                EXPECT_NEAR(height_on(stored, corner.offset), corner.elevation, last_decimal + 0.00003);
            for (const SectionPoint point : stored)
                EXPECT_NEAR(height_on(cut, point.offset), point.elevation, last_decimal + 0.00003);
            // Single points may be off by the last decimal, but over the whole width the average
            // gap has to stay below it.
            EXPECT_LT(area_between(stored, cut), last_decimal * width);
            // Thinning still leaves out what the ground does not need: a plane's section is its two ends.
            EXPECT_LE(stored.size(), std::max(2.0, c.share_kept * cut.size()));
        }
    }
}

class LargeSurvey : public Processing {
protected:
    // Sections stand 1 apart from station 0, and the project allows 999 points in each, so that a
    // large count is met in the model or in a cut and not in the survey itself.
    void survey_of(int sections, const std::function<Polyline(int)>& shots) {
        write_survey_route(work, straight({0, 0}, {0, 1.0 * sections}));
        edit_sections(work, empty_project(999), [&](Project& project, SectionStore& store) {
            for (int i = 0; i < sections; ++i)
                store.write(project.sections.emplace_back(project.blank_section(i)), ground_surface, shots(i));
        });
    }
};

TEST_F(LargeSurvey, AModelBeyondItsLimitsChangesNothing) {
    // The survey has 35 x 500 = 17,500 shots, above the limit that the message names.
    survey_of(35, [](int) { return furrows(500, -250, 250); });
    design(straight({10, 0}, {10, 30}));
    const FileContents before = work.data_files();
    process(
        at_interval(10) + "\nexpect OR ABOUT 16,400 SURVEYED POINTS\nexpect THE SURVEY OF SURFACE HAS MORE.\nkey SPACE",
        "KLEROR");
    EXPECT_EQ(work.state.ERRNUM, 6);
    EXPECT_EQ(work.data_files(), before);
}

TEST_F(LargeSurvey, GroundTooRoughToKeepIn999PointsIsThinnedBySlopeAndItsStationNamed) {
    // Sections 2 and 3 lie on one parabola, with their shots half a foot apart. A cut between them crosses 1397 edges,
    // and no chord over two of the crossings keeps within 0.01 of the one between them.
    survey_of(5, [](int i) {
        Polyline shots{{0, 100}, {699, 100}};
        if (i == 2 || i == 3) {
            shots.clear();
            for (int k = 0; k < 699; ++k) {
                const double offset = k + (i - 2) * 0.5;
                shots.push_back({offset, 100 + 0.05 * offset * offset});
            }
        }
        return shots;
    });
    design(straight({10, 0.5}, {10, 3.5}));
    process(at_interval(1) + "\nexpect STATION       2.00: OVER 999 POINTS, THINNED BY SLOPE");
    EXPECT_THAT(stations(), ElementsAre(0, 1, 2, 3));
    // The cut runs midway between the two sections, so each crossing is the middle of an edge half
    // a foot wide. The mean of the parabola at its ends is 0.05 x 0.25 x 0.25 = 0.003125 above the
    // curve. The 10 turns an offset from the design back into one from the survey.
    const Polyline rough = points_at(work, 2);
    EXPECT_LT(rough.size(), 100U);
    for (const SectionPoint point : rough)
        EXPECT_NEAR(point.elevation, 100.003125 + 0.05 * std::pow(point.offset + 10, 2), 0.001);
}

TEST_F(LargeSurvey, ASectionOfTooManyPointsIsReportedOnceThoseBeforeItAreSafe) {
    // Sections 2 and 3 slope opposite ways, so a cut between them zigzags over all of their 1399 edges.
    survey_of(5, [](int i) {
        // Midway between the opposite slopes, edges straight across give a height of 0 and
        // diagonals a quarter of a foot, so the slope turns at every crossing and thinning by
        // slope cannot help.
        Polyline shots{{0, 100}, {699, 100}};
        if (i == 2 || i == 3) {
            shots.clear();
            for (int offset = 0; offset < 700; ++offset) shots.push_back({1.0 * offset, (i - 2.5) * offset});
        }
        return shots;
    });
    design(straight({10, 0.5}, {10, 3.5}));
    process(at_interval(1), "KLEROR");
    EXPECT_EQ(work.state.ERRNUM, 50);
    EXPECT_EQ(work.state.TWOALIGN, 1);
    // Station 2 is the one that fails. Those before it are stored and the design counts as
    // processed, but station 3 behind it is not reached.
    EXPECT_THAT(stations(), ElementsAre(0, 1));

    // Once a section is stored beyond the bad place, the list is not cut short at it.
    process("type A\nkey END\ntype A3\nkey ENTER\ntype P");
    // Station 3 is stored now, so a second failure at 2 must leave the files as they are instead
    // of ending the list at 1.
    const FileContents before = work.data_files();
    process("key END\ntype AA2\nkey ENTER\ntype P", "KLEROR");
    EXPECT_EQ(work.data_files(), before);
}

}  // namespace
}  // namespace vorentis
