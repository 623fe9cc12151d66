/*
 * Checks how cross-sections become a triangulated ground model and how new sections are cut from
 * it. TINBUILD joins neighbouring sections into strips, write_model and read_model carry them
 * through files, and ModelCutter slices them along a section line for XSECSORT to order. The last
 * test covers depths between two section lines.
 */
#include "programs/kldtmp/terrain_model.h"

#include <numbers>

#include "programs/kldtmp/model_cutter.h"
#include "programs/kldtmp/model_files.h"
#include "programs/kldtmp/parallel_layer.h"
#include "tests/lib/stations/surveyed_project.h"

namespace vorentis::kldtmp {
namespace {

using testing::ElementsAre;

constexpr double TOL = 0.001;
constexpr double pi = std::numbers::pi;

/// A section line of a road that runs north along an easting.
SectionLine northward(double northing, double easting = 0) { return {{easting, northing}, 0}; }

const Polyline three_shots{{-10, 1}, {0, 2}, {10, 3}};

TEST(TerrainModel, StripsTakeTheShorterDiagonalAndLinkUpExceptAcrossAGap) {
    // The single point at 30 gets no number, so 20 joins straight to 40, whose points are 7 and 8.
    // The empty section at 60 does break the model: no triangle joins 40 to 80.
    const TerrainModel model = TINBUILD({{northward(0), three_shots},
                                         {northward(20), three_shots},
                                         {northward(30), {{0, 7}}},
                                         {northward(40), {{-10, 1}, {30, 1}}},
                                         {northward(60), {}},
                                         {northward(80), {{0, 1}, {10, 1}}},
                                         {northward(90), {{0, 1}, {10, 1}}}},
                                        TOL);
    // Three corners, then the neighbour across sides 1-2, 2-3 and 3-1, counted from 1, with 0 at
    // an outer edge. Beyond side 4-7, diagonal 5-7 (22.4) beats 4-8 (44.7), which gives triangle
    // 5.
    EXPECT_THAT(
        model.triangles,
        ElementsAre(TINTRI{{1, 4, 5}, {0, 5, 2}}, TINTRI{{1, 2, 5}, {0, 3, 1}}, TINTRI{{2, 5, 6}, {2, 6, 4}},
                    TINTRI{{2, 3, 6}, {0, 0, 3}}, TINTRI{{4, 5, 7}, {1, 6, 0}}, TINTRI{{5, 6, 7}, {3, 7, 5}},
                    TINTRI{{6, 7, 8}, {6, 0, 0}}, TINTRI{{9, 11, 12}, {0, 0, 9}}, TINTRI{{9, 10, 12}, {0, 0, 8}}));
}

TEST(TerrainModel, DiagonalsThatAreEqualButForRoundingCountAsEqualAtEveryHeading) {
    // Two sections 20 apart, whose quads are rectangles: the diagonal from each section's left point is taken.
    const PlanPoint surveyed{5000, 1000};
    for (const double azimuth : {90.0, 45.0, 0.0, 135.0, 180.0, 225.0, 270.0, 315.0, 33.3, 211.7}) {
        SCOPED_TRACE(azimuth);
        // The angle runs anticlockwise from east, so azimuth 90 becomes 0. Both diagonals of a 10
        // by 20 quad measure 22.36, and rounding on a slant must not flip the choice.
        const Route route = straight(surveyed, FNINTERP(surveyed, to_radians(90 - azimuth), 100));
        Project project = empty_project(10);
        project.sections = {project.blank_section(0), project.blank_section(20)};
        const std::vector<SectionLine> lines = section_lines(route, project, {5003, 1003});
        EXPECT_THAT(TINBUILD({{lines[0], three_shots}, {lines[1], three_shots}}, TOL).triangles,
                    ElementsAre(TINTRI{{1, 4, 5}, {0, 0, 2}}, TINTRI{{1, 2, 5}, {0, 3, 1}},
                                TINTRI{{2, 5, 6}, {2, 0, 4}}, TINTRI{{2, 3, 6}, {0, 0, 3}}));
    }
}

TEST(TerrainModel, FilesKeepTheirLayoutAndDamageIsAnError) {
    Workspace work;
    const TerrainModel model = TINBUILD({{northward(0), three_shots}, {northward(20), three_shots}}, TOL);
    ProjectUpdate update(work.files);
    write_model(update, 10, model);
    update.commit();
    const std::string points = work.get("SC0");
    const std::string triangles = work.get("TP0");

    using namespace std::string_literals;
    // Point 4: northing 20, easting -10, elevation 1.
    EXPECT_EQ(points.substr(66, 22), "\4\0"s + "\0\0\0\0\0\0\x34\x40"s + "\0\0\0\0\0\0\x24\xC0"s + "\0\0\x80\x3F"s);
    // Records have no header: points take 22 bytes, so the fourth starts at 66, and triangles take
    // 12, so the fourth starts at 36. A record of 0xFF closes the triangles.
    EXPECT_EQ(triangles.substr(36), "\2\0\3\0\6\0\0\0\0\0\3\0"s + std::string(12, '\xFF'));
    EXPECT_EQ(read_model(work.files, 10), model);

    // In turn: the closing record is cut off, triangle 1 names point 7 of 6, and triangle 1 names
    // neighbour 5 of 4.
    for (const std::string& damaged :
         {triangles.substr(0, 48), "\7"s + triangles.substr(1), triangles.substr(0, 6) + "\5" + triangles.substr(7)}) {
        work.put("TP0", damaged);
        EXPECT_THROW(read_model(work.files, 10), Error);
    }
}

// Top and foot share offset 5, so offset alone cannot order them. Seen from behind, the high
// ground comes first and elevations must fall.
TEST(ModelCutter, AWallKeepsItsTopAndFootInOrderFromEitherSide) {
    const Polyline wall{{-10, 100}, {5, 100}, {5, 103}, {20, 103}};
    for (const double normal : {0.0, 0.7, 2.0, pi, -1.1}) {
        const PlanPoint far = FNINTERP({}, normal + pi / 2, 50);
        const PlanPoint between = FNINTERP({}, normal + pi / 2, 17);
        const ModelCutter model(TINBUILD({{{{}, normal}, wall}, {{far, normal}, wall}}, TOL), TOL);
        const Polyline along = XSECSORT(model.cut({between, normal}), TOL).points;
        const Polyline against = XSECSORT(model.cut({between, normal + pi}), TOL).points;
        EXPECT_TRUE(std::ranges::is_sorted(along, {}, &SectionPoint::elevation)) << testing::PrintToString(along);
        EXPECT_TRUE(std::ranges::is_sorted(against, std::greater{}, &SectionPoint::elevation));
    }
}

TEST(ModelCutter, BesideAHairpinTakesTheNearerLeg) {
    // Up the easting 0 at elevation 10, round the top, and down the easting 100 at elevation 50.
    const auto level = [](double elevation) { return Polyline{{-10, elevation}, {10, elevation}}; };
    const ModelCutter model(TINBUILD({{northward(0), level(10)},
                                      {northward(100), level(10)},
                                      {{{50, 150}, -pi / 2}, level(30)},
                                      {{{100, 100}, pi}, level(50)},
                                      {{{100, 0}, pi}, level(50)}},
                                     TOL),
                            TOL);
    const auto ends = [&](const SectionLine& line) {
        const Polyline section = XSECSORT(model.cut(line), TOL).points;
        return Polyline{section.front(), section.back()};
    };
    EXPECT_THAT(ends(northward(40, 98)), Follows({{-8, 50}, {12, 50}}));
    // The line crosses both legs; easting 100 is 30 away and easting 0 is 70 away, so only
    // elevation 50 may appear.
    EXPECT_THAT(ends(northward(40, 70)), Follows({{20, 50}, {40, 50}}));
    EXPECT_THAT(ends(northward(40, 30)), Follows({{-40, 10}, {-20, 10}}));
    EXPECT_TRUE(model.cut(northward(-1)).empty());
}

TEST(ParallelLayer, GoesToDepthsAndBackOnOtherGround) {
    const Polyline depths =
        depths_below({{-10, 100}, {0, 102}, {0, 105}, {10, 105}}, {{-15, 98}, {-5, 99}, {0, 100}, {0, 103}, {20, 101}});
    // The upper line continues at its end slope: at -15 it stands at 99, 1 above 98. The step at 0
    // keeps both its points.
    EXPECT_THAT(depths, Follows({{-15, 1}, {-5, 2}, {0, 2}, {0, 2}, {20, 4}}));
    // At -10 the depth is halfway between 1 and 2, so 50 - 1.5 = 48.5. Offset 10.0005 merges with
    // the break at 10, and beyond 20 the depth stays 4.
    EXPECT_THAT(layer_at_depths({{-10, 50}, {10, 60}, {30, 60}}, {{-15, 1}, {-5, 2}, {10.0005, 2}, {20, 4}}, TOL),
                Follows({{-10, 48.5}, {-5, 50.5}, {10, 58}, {20, 56}, {30, 56}}));
    EXPECT_TRUE(layer_at_depths({}, depths, TOL).empty());
}

}  // namespace
}  // namespace vorentis::kldtmp
