/*
 * Runs KLZHVP from scripted keystrokes on a small project and checks the sections it stores, the
 * files it hands to the contour engine and what it leaves on the disks. A test fixes the engine's
 * answer with engine_finds or engine_reports, runs a script, then reads the project back through
 * the workspace. A later run in the same test works on what the earlier one left, so the order of
 * the runs matters. The scripts are joined in the order of the program's questions: stations,
 * corridor, map. The last test calls section_line_text directly.
 */
#include "programs/klzhvp/klzhvp.h"

#include <sys/stat.h>

#include <numbers>

#include "programs/klzhvp/contour_map.h"
#include "programs/klzhvp/engine_files.h"
#include "tests/lib/stations/surveyed_project.h"
#include "tests/support/host.h"

namespace vorentis::klzhvp {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

const std::string engine_path = R"(C:\ZHV\ZHVEXE\KLSECT.EXE)";
const std::string status_path = R"(C:\ZHV\ZHVEXE\KLSECT.MES)";

const std::string ground_at_100 = "key ENTER ENTER\ntype 100\nkey ENTER\ntype P\n";
const std::string corridor = "type -20\nkey ENTER\ntype 30\nkey ENTER\n";
const std::string site_map = "type D:\\MAPS\\SITE\nkey ENTER\n";

std::vector<double> numbers_in(const std::string& text) {
    std::vector<double> numbers;
    for (TextReader reader(text); reader.has_value();) numbers.push_back(reader.number());
    return numbers;
}

// The elevations go 100, 101, 100 and so on at offsets one apart from -20, so each inner point
// lies a full 1 off the line between its neighbours and thinning cannot drop it.
Polyline furrows(int count) {
    Polyline points;
    for (int i = 0; i < count; ++i) points.push_back({i - 20.0, 100.0 + i % 2});
    return points;
}

/// The road runs north along the easting 500 from the northing 0 to 200, and has one section typed by hand.
/// A shell script stands in for the engine.
class Contours : public testing::Test {
protected:
    static constexpr int rock = 2;
    static constexpr int actual = 3;

    Contours() {
        write_survey_route(work, straight({500, 0}, {500, 200}));
        Project project = empty_project(10);
        project.add_surface(SurfaceClass::original, {"ROCK", 0, false, true});
        project.add_surface(SurfaceClass::actual, {"MARCH"});
        project.sections = {project.blank_section(70)};
        edit_sections(work, project, [](Project& set, SectionStore& store) {
            for (int surface = 1; surface <= 3; ++surface) store.write(set.sections[0], surface, {{-9, 1}, {9, 1}});
        });
        mkdir((work.root + "/D").c_str(), 0777);
        work.disk.make_directory(R"(D:\MAPS)");
        work.disk.write(R"(D:\MAPS\SITE.C1)", "a map");
    }

    /// It keeps what it was given in the host files "given" and "control".
    void engine_reports(const std::string& status, const std::string& output = "") {
        write_host_file(work.root + "/status", status);
        write_host_file(work.root + "/output", output);
        // The script has to copy its input aside while it runs, since the program removes KLZHVIN
        // and KLSECT.INT when it has finished.
        work.disk.write(engine_path, "#!/bin/sh\ncd '" + work.root +
                                         "'\ncp D/MAPS/KLZHVIN given; cp C/ZHV/ZHVEXE/KLSECT.INT control\n"
                                         "cp status C/ZHV/ZHVEXE/KLSECT.MES; cp output D/MAPS/KLZHVOUT\n");
        chmod(work.drives.host_path(engine_path).c_str(), 0755);
    }

    // Writes a header with the point count for each section, then its points, with offsets turned
    // into absolute eastings. The status is 0 for success, then the largest count. For {level, {}}
    // at 500 that is a header of 2, the eastings 480 and 530, a header of 0, and the status 0 and
    // 2. Fewer sections than stations asked for end the program with error 62.
    void engine_finds(const std::vector<Polyline>& sections, double easting = 500) {
        std::string output;
        std::size_t most = 0;
        for (const Polyline& section : sections) {
            output += masked("   1 ####  0.000 0.000 0.000 0.000\r\n", section.size());
            for (const SectionPoint point : section)
                output += masked("########.### 0.000 #####.###\r\n", easting + point.offset, point.elevation);
            most = std::max(most, section.size());
        }
        engine_reports(" 0\r\n" + number_text(most) + "\r\n", output);
    }

    // A failed assertion leaves this function but not the test that called it, so the checks after
    // it still run and may fail in turn.
    void run(const std::string& script, const std::string& next = "KLMENU") {
        ASSERT_EQ(work.run(KLZHVP, script).next, next) << "error " << work.state.ERRNUM << " at " << work.state.ERRLINE;
    }

    void cut_level_ground() {
        engine_finds({level, level, level});
        run(ground_at_100 + corridor + site_map);
    }

    std::vector<double> lines_given() { return numbers_in(read_host_file(work.root + "/given")); }
    std::vector<double> stations() { return stations_of(read_project(work.files)); }

    const Polyline level{{-20, 100}, {30, 100}};
    Workspace work;
};

TEST_F(Contours, FirstRunReplacesTheSectionsWithGroundAndLeavesNoTrace) {
    // The first section has a repeated point and a steady slope of 0.1, so its two ends are
    // enough. The second is empty, so station 100 gets no section and furrows(17) ends up at index
    // 1, station 200.
    engine_finds({{{-20, 90}, {0, 92}, {0, 92}, {30, 95}}, {}, furrows(17)});
    run(R"(
        expect THE SURVEY ALIGNMENT IS NEW OR HAS BEEN CHANGED
        key ENTER DOWN ENTER
        expect YOU MUST CHOOSE THE FIRST ORIGINAL SURFACE
        key ENTER
        expect GENERATE ORIGINAL SURFACE AT MARKED (♦) STATIONS
        type 100
        key ENTER
        type P
        )" +
        corridor + "type NOWHERE\nkey ENTER\nexpect CANNOT FIND CONTOUR MAP\n" + site_map);

    EXPECT_EQ(read_host_file(work.root + "/control"), "SITE\r\nKLZHVIN\r\nKLZHVOUT\r\n");
    EXPECT_THAT(lines_given(), Pointwise(DoubleNear(1e-7), {480., 0., 530., 0., 480., 100., 530., 100.,  //
                                                            480., 199.9999, 530., 199.9999}));
    EXPECT_THAT(stations(), ElementsAre(0, 200));
    EXPECT_THAT(points_at(work, 0), Follows({{-20, 90}, {30, 95}}));
    EXPECT_THAT(points_at(work, 1), Follows(furrows(17)));
    EXPECT_EQ(read_project(work.files).MNOP, 20);
    EXPECT_EQ(work.get("CAG"), work.get("SAG"));
    for (const char* code : {"RE2", "AS1", "SDP"}) EXPECT_FALSE(work.files.exists(code)) << code;

    EXPECT_THAT(work.drives.matching(R"(D:\MAPS\*.*)"), ElementsAre(R"(D:\MAPS\SITE.C1)"));
    EXPECT_THAT(work.drives.matching(R"(C:\ZHV\ZHVEXE\KLSECT.*)"), ElementsAre(engine_path));
    EXPECT_EQ(work.drives.current_directory(), R"(C:\OZWL)");
    EXPECT_EQ(work.drives.full_path("D:."), R"(D:\)");
}

TEST_F(Contours, ALayerSpansTheGroundAndIsClippedEvenWhereThatNeedsMoreRoom) {
    cut_level_ground();
    Polyline crags;
    // Nine points alternate between 99 and 101 under ground at 100. Clipping drops the four high
    // ones and adds a crossing on each of the eight slopes: 5 + 8 = 13 points.
    for (int i = 0; i <= 8; ++i) crags.push_back({-20 + 6.25 * i, i % 2 == 0 ? 99.0 : 101.0});
    engine_finds({{{-10, 95}, {10, 97}}, crags});
    // S takes station 100 out, so two lines go to the engine. No corridor is typed: the layer is
    // cut over the span of the ground, -20 to 30.
    run("key DOWN ENTER DOWN\ntype SP\n" + site_map);

    EXPECT_THAT(lines_given(), Pointwise(DoubleNear(0.001), {480, 0, 530, 0, 480, 200, 530, 200}));
    // The layer was found from -10 to 10 and is carried on at its slope of 0.1 to the ends of the
    // ground: 95 - 1 = 94 and 97 + 2 = 99.
    EXPECT_THAT(points_at(work, 0, rock), Follows({{-20, 94}, {-10, 95}, {10, 97}, {30, 99}}));
    EXPECT_TRUE(points_at(work, 1, rock).empty());
    EXPECT_EQ(points_at(work, 2, rock).size(), 13U);
    EXPECT_EQ(read_project(work.files).MNOP, 20);
    EXPECT_THAT(points_at(work, 1), Follows(level));

    // New ground cuts into the stored layer; an actual surface may stand as high as it likes.
    engine_finds({{{-20, 98}, {30, 93}}});
    run("key ENTER\ntype SP\n" + corridor + site_map);
    // At offset x the new ground is 96 - 0.1x and the layer 96 + 0.1x. They meet at offset 0, and
    // beyond it the layer follows the ground down to 93.
    EXPECT_THAT(points_at(work, 0, rock), Follows({{-20, 94}, {-10, 95}, {0, 96}, {30, 93}}));
    engine_finds({level, {}, {}});
    // This run goes on to KLCOOR instead of the menu, and SEC is the request to measure the end
    // areas again.
    run("key RIGHT ENTER\ntype P\n" + site_map, "KLCOOR");
    EXPECT_THAT(points_at(work, 0, actual), Follows(level));
    EXPECT_EQ(work.get("SEC"), "1\r\n");
}

TEST_F(Contours, StationsThatLoseTheirGroundAreNamedBeforeTheirKeptSectionsGo) {
    cut_level_ground();
    edit_sections(work, read_project(work.files),
                  [&](Project& project, SectionStore& store) { store.write(project.sections[1], actual, level); });
    const FileContents before = work.data_files();
    const std::string script = "key ENTER DOWN\ntype SP\n" + corridor + site_map +
                               "expect THE NEW GROUND DOES NOT REACH THESE STATIONS\nexpect     100.00\n"
                               "expect │  CROSS-SECTIONS FROM CONTOURS    │\n";
    engine_finds({{}});
    run(script + "type N");
    EXPECT_EQ(work.data_files(), before);
    EXPECT_FALSE(work.disk.exists(R"(D:\MAPS\KLZHVOUT)"));
    run(script + "type Y");
    EXPECT_THAT(stations(), ElementsAre(0, 200));
}

TEST_F(Contours, RestationsOnlyWhenConfirmed) {
    cut_level_ground();
    const FileContents before = work.data_files();
    run("key ENTER\ntype R\nexpect THE SURVEY ALIGNMENT WILL BE DELETED\nkey ENTER\ntype P");
    EXPECT_EQ(work.data_files(), before);

    engine_finds({level, level, level});
    // An interval of 150 on 200 of road gives 0 and 150, and the end of the road as a third
    // station, for which the engine must have a section too.
    run("key ENTER\ntype RY150\nkey ENTER\nexpect AT MARKED STATIONS\ntype P\n" + corridor + site_map);
    EXPECT_THAT(stations(), ElementsAre(0, 150, 200));
}

TEST_F(Contours, ADesignAlignmentSetsTheSurveyAsideEvenOnAFailingDisk) {
    write_route(work, straight({510, 0}, {510, 100}), KLNAG, KLNEQ);
    work.put("TMF", "10");
    const FileContents before = work.data_files();
    // The design road lies at 510, so the offset -20 must be written as 490; with the default of
    // 500 the points would be shifted by 10.
    engine_finds({level, furrows(12)}, 510);
    const std::string script = "expect THE DESIGN ALIGNMENT IS NEW\n" + ground_at_100 + corridor + site_map;
    EXPECT_GT(work.fail_each_change([&] { return work.run(KLZHVP, script); }), 10);

    for (const std::string rest : {"DP", "E1", "H1", "E2", "H2"})
        EXPECT_EQ(work.get("S" + rest), before.at("KLR" + rest + "ABC.DAT")) << rest;
    EXPECT_THAT(points_at(work, 0), Follows(level));
    EXPECT_EQ(work.get("DAG"), work.get("NAG"));
    EXPECT_EQ(work.state.TWOALIGN, 1);
    EXPECT_FALSE(work.files.exists("TMF"));
}

TEST_F(Contours, NoFailureOfTheEngineChangesTheProject) {
    const FileContents before = work.data_files();
    const std::string script = ground_at_100 + corridor + site_map;
    for (const char* status :
         {" 1", " 2", " 3", " 4", " 5\r\n 0\r\n 7", " 6 >>>  PROFILE NR.    1 HAS MORE THAN 5000POINTS"}) {
        engine_reports(status);
        run(script + "expect ERROR DURING CONTOUR MAP PROCESSING.  PRESS ANY KEY TO QUIT...\nkey SPACE");
        EXPECT_FALSE(work.disk.exists(R"(D:\MAPS\KLZHVOUT)")) << status;
    }

    const auto expect_error = [&](int number) {
        run(script, "KLEROR");
        EXPECT_EQ(work.state.ERRNUM, number);
        EXPECT_EQ(work.state.FUNCODE, 25);
        EXPECT_FALSE(work.disk.exists(R"(D:\MAPS\KLZHVOUT)"));
    };
    engine_reports(" 0\r\n");
    expect_error(62);
    engine_finds({level, level});
    expect_error(62);
    // One point more than 999, and the zigzag leaves none to thin away, so the section cannot be
    // stored.
    engine_finds({level, furrows(1000), level});
    expect_error(50);

    // The status of an earlier run says success, and its output is still there.
    work.disk.write(status_path, " 0\r\n 2\r\n");
    // Nothing renews KLSECT.MES once the engine is gone, so a program that read it without a fresh
    // run would take this for a success.
    work.disk.remove(engine_path);
    run(script + "expect INSUFFICIENT MEMORY TO CONTINUE.  PRESS ANY KEY TO QUIT...\nkey SPACE");
    EXPECT_EQ(work.data_files(), before);
}

TEST_F(Contours, PointsAreThinnedOnlyWhereTheSectionKeepsToThemUnlessThatTakesMoreThan999) {
    Polyline grade;
    Polyline valley;
    Polyline gorge;
    for (int i = 0; i < 1200; ++i) grade.push_back({i * 0.5, 100 + i * 0.25});
    // A chord over n steps of the valley is off by 0.004 * k * (n - k) at its point k: at most
    // 0.008 for three steps, but 0.016 for four. Within 0.01 three steps fit, so about 18 of the
    // 51 points are enough, under the 25 that the test asks for.
    for (int i = 0; i <= 50; ++i) valley.push_back({i - 20.0, 100 + 0.004 * (i - 25) * (i - 25)});
    // No chord over two of its points keeps within 0.01 of the one between them.
    for (int i = 0; i < 1200; ++i) gorge.push_back({0.2 * i - 20, 100 + 0.012 * i * i});
    engine_finds({grade, gorge, valley});
    run(ground_at_100 + corridor + site_map + "expect STATION     100.00: OVER 999 POINTS, THINNED BY SLOPE\n");

    EXPECT_THAT(points_at(work, 0), Follows({grade.front(), grade.back()}));
    EXPECT_LT(points_at(work, 1).size(), 100U);
    const Polyline stored = points_at(work, 2);
    EXPECT_LT(stored.size(), valley.size() / 2);
    for (const SectionPoint point : valley) EXPECT_NEAR(height_on(stored, point.offset), point.elevation, 0.0101);
}

TEST_F(Contours, EveryQuestionHasAWayOut) {
    const FileContents before = work.data_files();
    for (const std::string& script : {std::string("type N"), std::string("type YE"), ground_at_100 + "type E",
                                      ground_at_100 + "type 5\nkey ENTER\ntype 5\nkey ENTER\nexpect ↑\ntype E",
                                      ground_at_100 + corridor + "type *"})
        run(script);
    EXPECT_EQ(work.data_files(), before);
}

TEST_F(Contours, AMapIsLookedForAsTypedThenByOldpathThenWithTheData) {
    for (const char* path : {R"(C:\OZWL\HERE.C1)", R"(C:\DATA\HERE.C1)", R"(C:\DATA\SITE.C1)", R"(D:\TOP.C1)"})
        work.disk.write(path, "a map");
    const auto found = [&](const std::string& typed) {
        std::optional<ContourMap> map;
        work.run_unframed([&](Machine& machine) { map = find_map(machine, typed); });
        return map ? map->directory + '|' + map->name : "nowhere";
    };
    EXPECT_EQ(found("SITE"), R"(C:\DATA\|SITE)");

    work.disk.write("OLDPATH", "D:\\MAPS\r\n");
    // HERE is in the current directory, which comes before the data folder. The typed extension
    // gives way to C1. A typed drive is kept to, so C:SITE passes over D:\MAPS, and a typed folder
    // as in \SITE is the one place looked in.
    const std::pair<std::string, std::string> cases[] = {
        {"HERE", R"(C:\OZWL\|HERE)"},
        {"SITE.MAP", R"(D:\MAPS\|SITE)"},
        {"D:SITE", R"(D:\MAPS\|SITE)"},
        {"C:SITE", R"(C:\DATA\|SITE)"},
        {R"(D:\TOP)", R"(D:\|TOP)"},
        {R"(\SITE)", "nowhere"},
        {"Q:SITE", "nowhere"},
        {"S?TE", "nowhere"},
        {".C1", "nowhere"},
    };
    for (const auto& [typed, place] : cases) EXPECT_EQ(found(typed), place) << typed;
}

TEST(SectionLineFile, EastingsAlwaysRiseAsPrinted) {
    const auto ends = [](double normal) {
        return numbers_in(section_line_text({{5000, 70}, normal}, {-20, 30}, 0.001));
    };
    constexpr double pi = std::numbers::pi;
    // A normal of pi points west, so the offset -20 lies at 5020 and 30 at 4970, and the ends are
    // swapped to rise.
    EXPECT_THAT(ends(pi), Pointwise(DoubleNear(1e-8), {4970, 70, 5020, 70}));
    // Here the easting falls by about 5e-11 between the ends, which printing hides. They keep
    // their order and the second is raised by 0.0001, so that the printed figures still rise.
    EXPECT_THAT(ends(-pi / 2 - 1e-12), Pointwise(DoubleNear(1e-8), {5000., 90., 5000.0001, 40.}));
}

}  // namespace
}  // namespace vorentis::klzhvp
