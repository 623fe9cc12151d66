// The sample road through the menu and the real programs, against values worked out another way.

#include "tests/support/sample.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "console/terminal_picture.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "programs/klsplt/klsplt.h"
#include "tests/support/drawings/dxf_reader.h"
#include "tests/support/host.h"
#include "tests/support/terminal_lines.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;

enum Surface { topsoil = 1, soil, rock, pavement, base, subgrade };

/// A listing as one line, with a single blank between its words.
std::string words_of(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return text;
}

double elevation_at(const Polyline& line, double offset) {
    std::size_t i = 1;
    while (line.at(i).offset < offset) ++i;
    const double along = (offset - line[i - 1].offset) / (line[i].offset - line[i - 1].offset);
    return std::lerp(line[i - 1].elevation, line[i].elevation, along);
}

/// The words of a line of a terminal, which blanks and braille dots part.
std::vector<std::string> plain_words(std::string line) {
    std::ranges::replace_if(
        line, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, ' ');
    std::vector<std::string> words;
    std::istringstream split(line);
    for (std::string word; split >> word;) words.push_back(word);
    return words;
}

/// How far the road has turned to the right at a running station, in radians.
double turn_at(double station) {
    const auto ramp = [&](double start) {
        const double on_spiral = std::clamp(station - start, 0.0, 200.0);
        return on_spiral * on_spiral / 400 + std::max(station - start - 200, 0.0);
    };
    return (ramp(2978.11) - ramp(3606.43)) / 1200 - std::clamp(station - 4743.73, 0.0, 872.66) / 2500;
}

struct Earthwork {
    double cut = 0;
    double rock = 0;
    double fill = 0;
};

/// Adds the cubic yards of one section's share of the road, in thin strips that are shorter inside a curve.
void add_strips(Earthwork& total, const std::vector<Polyline>& surfaces, double length, double turn) {
    constexpr int strips = 2000;
    const Polyline& design = surfaces[subgrade - 1];
    const double width = (design.back().offset - design.front().offset) / strips;
    for (int strip = 0; strip < strips; ++strip) {
        const double offset = design.front().offset + (strip + 0.5) * width;
        const auto top_of = [&](Surface surface) { return elevation_at(surfaces[surface - 1], offset); };
        const double yards_per_foot = width * (length - offset * turn) / 27;
        total.cut += (top_of(topsoil) - std::min(top_of(soil), top_of(subgrade))) * yards_per_foot;
        total.rock += std::max(top_of(rock) - top_of(subgrade), 0.0) * yards_per_foot;
        total.fill += std::max(top_of(subgrade) - top_of(soil), 0.0) * yards_per_foot;
    }
}

class SampleRoad : public testing::Test {
protected:
    SampleRoad() { load_sample(space); }

    /// Runs keys that start at the main menu and come back to it.
    void from_menu(const std::string& script) {
        const ConsoleRun run = space.run_console("KLMENU", script + Workspace::leave_menu);
        if (run.status != 0) throw std::runtime_error(run.errors);
    }

    std::string text_file(const std::string& code) { return space.disk.read(space.files.path(code, ".TXT")); }

    std::vector<Polyline> surfaces_at(double station) {
        const Project project = read_project(space.files);
        const auto section = std::ranges::find(project.sections, station, &XSECROW::station);
        if (section == project.sections.end()) throw std::runtime_error("no section at " + fixed_text(station, 2));
        return SectionReader(space.files, project).all_surfaces(*section);
    }

    /// The numbers in the volume report's last line of volumes, for the whole road.
    std::vector<double> report_totals(const std::string& marking, const std::string& compaction = "N") {
        from_menu("type 4C\n" + marking + typing("1000,6400," + compaction));
        TextReader report(text_file("VOL"));
        std::vector<std::string> lines;
        while (report.has_value()) lines.push_back(report.line());
        std::vector<double> numbers;
        for (TextReader line(lines.at(lines.size() - 2)); line.has_value();) numbers.push_back(line.number());
        return numbers;
    }

    static constexpr int sum_cut = 2;
    static constexpr int sum_fill = 3;
    const std::string mark_subgrade = "key DOWN DOWN SPACE ENTER\n";
    const std::string mark_all = mark_subgrade + "key SPACE DOWN SPACE DOWN SPACE ENTER\n";

    Workspace space;
};

TEST_F(SampleRoad, GivesTheSameTableEachTimeAndIsNotTypedOverAgain) {
    const FileContents first = space.data_files();
    EXPECT_THAT(words_of(run_sample_script(space, "volumes")), HasSubstr("6400.00 834.00 238 1"));
    EXPECT_NE(run_command({source_folder() + "/sample/make", space.root, build_folder()}).status, 0);
    EXPECT_TRUE(space.data_files() == first);
}

TEST_F(SampleRoad, HasTheVolumesOfItsStoredSections) {
    Earthwork expected;
    for (int station = 1000; station <= 6300; station += 50) {
        const double from = std::max(station - 25, 1000);
        const double to = std::min(station + 25, 6300);
        add_strips(expected, surfaces_at(station <= 4200 ? station : station + 100), to - from,
                   turn_at(to) - turn_at(from));
    }
    ASSERT_GT(expected.rock, 3000);

    const std::vector<double> all = report_totals(mark_all);
    EXPECT_NEAR(all.at(sum_cut), expected.cut, 3);
    EXPECT_NEAR(all.at(sum_fill), expected.fill, 3);
    EXPECT_NEAR(report_totals(mark_subgrade + "key DOWN DOWN SPACE ENTER\n").at(sum_cut), expected.rock, 1);
    // 4700 feet are 24 wide, 300 widen and 300 are 36 wide.
    EXPECT_NEAR(report_totals("key SPACE ENTER\n", "").at(sum_fill), 0.33 * (4700 * 24 + 300 * 30 + 300 * 36) / 27, 1);
}

TEST_F(SampleRoad, IsListedAsItWasTyped) {
    run_sample_script(space, "listings");
    const std::string printout = words_of(space.device_output("LPT1"));
    const std::pair<std::string, const char*> listed[] = {
        // 2400 feet at 70 degrees from the BOP.
        {"SURVEY ALIGNMENT", "1 50820.848 22255.262 3400.00 DR 30D00'00\" 1800.000"},
        // (1200 + 1.39) tan 15 + 99.98 before the PI.
        {"SURVEY CURVES", "TS 2978.11"},
        {"DESIGN ALIGNMENT", "1 4200.00 4300.00"},
        // A quarter of the transition's 266 feet lies before the TS.
        {"DESIGN CURVES AND SUPERELEVATION", "BS 2911.61"},
        {"RIGHT-OF-WAY", "4 4000.00 85.00 YES 5 4400.00 70.00"},
        {"SURFACE LIBRARIES", "3 ROCK 15 NORMAL ABSOLUTE 3 SUBGRADE"},
        {"TEMPLATE LIBRARY", "2 TWO LANES AND TURNING LANE"},
        {"TEMPLATE LOCATIONS", "2 5800.00 1 NO 3 6100.00 2"},
        // 24 feet up in 1500, as the equation skips 100; K = 84 for a change of 2.6 %.
        {"DESIGN PROFILE", "1.6000 3 5200.00 846.00 218 500"},
        {"DITCH PROFILES", "2 2300.00 830.00 2 2300.00 830.00"},
    };
    for (const auto& [title, text] : listed) {
        const std::size_t start = printout.find("TITLE: " + title);
        ASSERT_NE(start, std::string::npos) << title;
        EXPECT_THAT(printout.substr(start, printout.find("TITLE: ", start + 1) - start), HasSubstr(text));
    }

    // The grade is 824 at 3400 and the subgrade 1.25 under it, with the outer edge 6 % of 12 feet higher.
    const std::string sections = words_of(text_file("XSC"));
    EXPECT_THAT(sections, HasSubstr(" -12.00 823.47 "));
    // At 2300 the foreslope of 4 to 1 runs from the shoulder, 18 out at 833.52, down to the ditch profile.
    EXPECT_THAT(sections, HasSubstr(" 32.08 830.00 "));
    // At 1000 a slope of 4 to 1 rises from the ditch, 34 out at 808.52, to the ground between two shots.
    EXPECT_THAT(words_of(text_file("CPT")), HasSubstr(" 39.66 809.94 "));
    EXPECT_NEAR(elevation_at(surfaces_at(1000)[topsoil - 1], 39.66), 808.52 + 5.66 / 4, 0.01);
}

TEST_F(SampleRoad, IsDrawnInFilesThatAnotherProgramReads) {
    run_sample_script(space, "drawings");
    std::size_t sections = 0;
    for (int sheet = 1001; space.disk.exists(space.files.path(std::to_string(sheet).substr(1), ".DXF")); ++sheet) {
        sections += read_drawing(space, std::to_string(sheet).substr(1)).all("POLYLINE", "DESIGN_SUBGRADE").size();
    }
    EXPECT_EQ(sections, 108U);

    const std::vector<DxfEntity> arcs = read_drawing(space, "PAP").all("ARC", "SALIGN");
    ASSERT_EQ(arcs.size(), 2U);
    EXPECT_NEAR(arcs[0].size, 1200, 0.01);
    EXPECT_EQ(arcs[1].points.at(0), (Spot{23593.796, 50584.829}));  // the PC

    // 200 feet and 2000 yards to the square.
    const Spot end = read_drawing(space, "MAS").shapes("POLYLINE", "MASSDIAGRAM").at(0).back();
    EXPECT_EQ(end.x, 6300);
    EXPECT_NEAR(end.y * 10, report_totals(mark_all, "Y").back(), 1);
}

TEST_F(SampleRoad, GoesToThePrinterAndToEachFamilyOfPlotters) {
    from_menu("type 4B\n" + mark_all + typing("1000,6400,2000,2100,N"));
    EXPECT_THAT(words_of(space.device_output("LPT1")), HasSubstr(" 2050.00 "));

    const std::pair<std::string, const char*> models_and_their_words[] = {
        {"1", "PU"}, {"2", ";:"}, {"7", "PLOTTING BEGINS"}};
    for (const auto& [model, word] : models_and_their_words) {
        write_host_file(space.root + "/COM1", "");
        from_menu(typing("1B," + model + ",1,6B2000,2050,BB"));
        EXPECT_THAT(space.device_output("COM1"), HasSubstr(word)) << model;
    }
}

TEST_F(SampleRoad, KeepsItsVolumesThroughTheEditorTheViewerAndAnotherMNOP) {
    const std::string report = text_file("VOL");
    const std::size_t stored_bytes = space.get("RE1").size();
    from_menu(typing("2C,EE") + "expect MAIN MENU" + typing("6A2250,E2F80,3H"));
    EXPECT_GT(space.get("RE1").size(), stored_bytes);
    run_sample_script(space, "volumes");
    EXPECT_EQ(text_file("VOL"), report);
}

TEST_F(SampleRoad, ShowsTheNumbersOfTheRockCutsAxesInATerminal) {
    // The guide's view of the rock cut at 22+50: heights 820 to 860 by tens, offsets -100 to 100 by twenties.
    space.state.FUNCODE = 1;
    space.run(KLSPLT, "type 2250\nkey ENTER\nkey CTRL-PGUP CTRL-PGUP CTRL-PGUP");
    const std::vector<std::string> lines = shown_lines(console::TerminalPicture().update(space.block->screen));
    std::vector<std::vector<std::string>> labelled;
    for (const std::string& line : lines) {
        if (const auto words = plain_words(line); !words.empty()) labelled.push_back(words);
    }
    using Words = std::vector<std::string>;
    EXPECT_THAT(labelled,
                testing::IsSupersetOf({Words{"860", "860"}, Words{"850", "850"}, Words{"840", "840"},
                                       Words{"830", "830"}, Words{"820", "820"},
                                       Words{"-100", "-80", "-60", "-40", "-20", "20", "40", "60", "80", "100"}}))
        << testing::PrintToString(lines);
}

TEST_F(SampleRoad, MovesToADesignAlignmentWithAFlatterCurve) {
    const Polyline surveyed = surfaces_at(2200)[topsoil - 1];
    const Polyline at_the_PI = surfaces_at(3400)[topsoil - 1];
    from_menu("type 3AY\nkey DOWN\ntype C\nkey ENTER DOWN DOWN DOWN" + typing("1500,200,200,EE") +
              "expect YOU MUST FIRST PRO-\nkey SPACE" + typing("3B50,P"));

    // On the first tangent nothing moves. The middle of the curve lies 10.3 feet further right.
    EXPECT_NEAR(elevation_at(surfaces_at(2200)[topsoil - 1], 0), elevation_at(surveyed, 0), 0.01);
    EXPECT_NEAR(elevation_at(surfaces_at(3400)[topsoil - 1], 0), elevation_at(at_the_PI, 10.3), 0.1);
    from_menu(typing("3I1000,6400,"));
    EXPECT_THAT(report_totals(mark_all).at(sum_cut), DoubleNear(37300, 500));
}

TEST_F(SampleRoad, TakesItsGroundFromAContourMap) {
    // A plane that rises 1 in 200 to the east.
    write_host_file(space.root + "/points.txt", "19000 49000 810\n26000 49000 845\n26000 52000 845\n19000 52000 810\n");
    ASSERT_EQ(run_command({build_folder() + "/bin/zhvmap", space.root + "/points.txt", space.root + "/C/DATA/SITE.C1"})
                  .status,
              0);
    from_menu(typing("2D,,500,P-90,90,SITE,"));
    // 1000 feet at 70 degrees are 939.7 to the east.
    EXPECT_NEAR(elevation_at(surfaces_at(2000)[topsoil - 1], 0), 815 + 939.7 / 200, 0.01);
}

}  // namespace
}  // namespace vorentis
