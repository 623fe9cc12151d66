/*
 * Runs the three plot programs on invented cross-sections and checks what they send to the plotter
 * ports. Each test writes a project and its plot settings into a Workspace, calls plot() to run a
 * program, and then either matches the raw stream or has a reader turn it into a Paper, with lines
 * kept by pen number and positions in inches. Settings must be written before plot(), which runs
 * the program at once. Going through the readers lets one table of expected positions serve all
 * three families, while the raw matches pin down what a single family sends.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <regex>

#include "lib/frame/state_file.h"
#include "programs/klplt1/klplt1.h"
#include "programs/klplt3/klplt3.h"
#include "programs/klplt4/klplt4.h"
#include "tests/lib/plot/stream_readers.h"
#include "tests/support/drawings/roads.h"
#include "tests/support/host.h"

namespace vorentis {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Family {
    const char* name;
    const Program& program;
    Paper (*read)(const std::string&);
};
const Family families[] = {
    {"HP-GL", KLPLT3, read_hpgl}, {"DM/PL", KLPLT1, read_dmpl}, {"MOVECODE", KLPLT4, read_movecode}};

// Empties COM1 first, so that whatever is returned, even nothing, comes from this run alone. The
// TwoSheets tests that plot to the end type a third B.
std::string plot(Workspace& space, const Program& program, const std::string& script = "type BB") {
    write_host_file(space.root + "/COM1", "");
    EXPECT_EQ(space.run(program, script).next, "KLMENU");
    return space.device_output("COM1");
}

// A wrong count returns from this helper only; the calling test goes on. The size check has to
// come first because the loop indexes both lists by the length of one.
void expect_near(const Spots& found, const Spots& expected, double inches) {
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_LT(std::hypot(found[i].x - expected[i].x, found[i].y - expected[i].y), inches)
            << found[i] << " is not at " << expected[i];
    }
}

/// Two columns of one section each, with the centre line shifted, on paper that has shrunk one way and grown the other.
void two_columns(PLOTPARM& settings, bool feet, bool portrait) {
    settings.portrait = portrait;
    settings.long_grid_factor = 1.01;
    settings.trans_grid_factor = 0.98;
    settings.horizontal_scale = feet ? 10 : 5;
    settings.vertical_scale = feet ? 5 : 3;
    settings.column_width = feet ? 15 : 29;
    settings.column_height = feet ? 7 : 14;
    settings.column_spacing = feet ? 1 : 2;
    settings.centre_line_shift = 10;
    settings.surfaces = {{true, 2, '7'}, {true, 3, 'H'}};
}

TEST(Plotters, AllThreePutASectionInTheSamePlace) {
    // The portrait rows in feet are the landscape rows given a quarter turn: (x, y) becomes (y, 15
    // - x), so the ground at {3, 2.6} moves to {2.6, 12} and the crown at {9, 4.25} to {4.25, 6}.
    const struct {
        bool feet, portrait;
        // Squares from one column to the next, spacing included. In feet that is 15 + 1 = 16, or 7
        // + 1 = 8 in portrait, where columns follow each other by height. In metres 29 + 2 = 31
        // centimetres make 15.5 squares of 2 centimetres.
        double pitch;
        Spots ground;  // in squares of the paper's grid, cut off at the narrowed window
        Spot crown, station;
        // In metres the window runs from 1 to 13.5 in both orientations, so the turn does not
        // carry the cut end over. The ground rises 1 square in 12 from {2, 2}: landscape cuts it
        // at x = 13.5, height 2 + 11.5 / 12, and portrait at what would be x = 14, height 3.
        Spots narrowed;
    } cases[] = {
        {true, false, 16, {{3, 2.6}, {14, 3.7}}, {9, 4.25}, {14.5, 3}, {{1, 0}, {14, 7}}},
        {true, true, 8, {{2.6, 12}, {3.7, 1}}, {4.25, 6}, {3, 0.5}, {{0, 1}, {7, 14}}},
        {false, false, 15.5, {{2, 2}, {13.5, 2 + 11.5 / 12}}, {8, 3.375}, {14.5, 3}, {{1, 0}, {13.5, 7}}},
        {false, true, 8, {{2, 13}, {3, 1}}, {3.375, 7}, {3, 0.5}, {{0, 1}, {7, 13.5}}},
    };
    for (const auto& c : cases) {
        Workspace space;
        set_units(space.state, c.feet);
        const Project project = put_sections(space, {"GRADE"}, {1234.56, 1300}, fill_section);
        put_plot_settings(space, project, [&](PLOTPARM& settings) { two_columns(settings, c.feet, c.portrait); });
        // Shifts by whole pitches while still in squares, then converts to inches and applies the
        // two grid factors set in two_columns, so the expected places stretch and shrink with the
        // paper.
        const auto in_column = [&](int column, Spots squares) {
            const double inches = c.feet ? 1 : 2 / 2.54;
            for (Spot& spot : squares) spot = {(spot.x + column * c.pitch) * inches * 1.01, spot.y * inches * 0.98};
            return squares;
        };
        for (const Family& family : families) {
            SCOPED_TRACE(std::string(family.name) + (c.feet ? " feet " : " metres ") + (c.portrait ? "P" : "L"));
            Paper paper = family.read(plot(space, family.program));
            ASSERT_EQ(paper.lines[2].size(), 2);
            // Two windows a column, the second being the narrowed one, hence the index 2 * column
            // + 1. The integer division lets a fifth window pass, because a DM/PL stream can close
            // with a W of its own.
            ASSERT_EQ(paper.windows.size() / 2, 2);
            for (const int column : {0, 1}) {
                expect_near(paper.lines[2][column], in_column(column, c.ground), 0.003);
                expect_near(paper.windows[2 * column + 1], in_column(column, c.narrowed), 0.003);
                // Drawn backwards, each segment followed by five moves that make it heavy.
                expect_near({paper.lines[3].at(column).at(7)}, in_column(column, {c.crown}), 0.003);
                // Point 0 starts the line, 1 ends the first segment, 2 to 6 are its five extra
                // moves, and 7 is the crown. Point 8 is the first extra move after the crown,
                // about 0.006 inch aside in DM/PL, so the tolerance is 0.003 wider by that much.
                expect_near({paper.lines[3][column][8]}, in_column(column, {c.crown}), 0.009);
                expect_near({paper.texts["+"].at(2 * column)}, in_column(column, {c.station}), 0.15);
            }
            expect_near({paper.texts[c.feet ? "34.56" : "234.56"].at(0)}, in_column(0, {c.station}), 0.55);
            expect_near({paper.texts[c.feet ? "806.25" : "806.250"].at(0)}, in_column(0, {c.crown}), 0.85);
        }
    }
}

TEST(Plotters, KeepAWideSectionInsideItsColumn) {
    Workspace space;
    put_plot_settings(space, put_sections(space, {}, {1000, 1300}, wide_ground), [](PLOTPARM& settings) {
        narrow_columns(settings);
        settings.surfaces[0].pen = 2;
    });
    // Each window runs from a square inside the column to a square inside its other side: 35 either way.
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        Paper paper = family.read(plot(space, family.program));
        ASSERT_EQ(paper.lines[2].size(), 2);
        for (const int column : {0, 1}) {
            // Only the two ends are compared, so points between them do not matter. For the second
            // column they are expected at 17 and 31.
            const Spots& ground = paper.lines[2][column];
            const double start = 16.0 * column;
            expect_near({ground.front(), ground.back()}, {{start + 1, 3.13}, {start + 15, 3.375}}, 0.003);
        }
    }
}

// The line comes out from right to left: the face from 30 to 20 gives {19, 4} to {18, 2}, the face
// from -20 to -30 gives {14, 2} to {13, 4}. Two lines instead of one of four points show that the
// flat stretch between the faces was not drawn.
TEST(Plotters, LiftThePenAcrossTheRoadForTheOverbreakLine) {
    Workspace space;
    const Project project = put_sections(space, {"OVERBREAK"}, {100}, [](double) {
        return std::vector<Polyline>{{{-50, 105}, {50, 105}}, {{-30, 105}, {-20, 95}, {20, 95}, {30, 105}}};
    });
    put_plot_settings(space, project, [](PLOTPARM& settings) { settings.surfaces[1] = {true, 4, '0'}; });
    for (const Family& family : families) {
        EXPECT_EQ(family.read(plot(space, family.program)).lines[4],
                  (std::vector<Spots>{{{19, 4}, {18, 2}}, {{14, 2}, {13, 4}}}))
            << family.name;
    }
}

class TwoSheets : public testing::Test {
protected:
    TwoSheets() {
        put_plot_settings(space, put_sections(space, {"GRADE"}, {-50, 1234.56}, fill_section), [](PLOTPARM& settings) {
            settings.column_height = 7;
            settings.surfaces[0].line_type = '7';
        });
    }

    Workspace space;
};

TEST_F(TwoSheets, InDmpl) {
    space.state.PLOTTERID = 10051;
    const std::string stream = plot(space, KLPLT1, "type BBB");
    EXPECT_THAT(stream, StartsWith(";:I0D 0 ER EC1 P1 L0 W  0, 0  32000, 7000  0, 0  32000, 7000 A  0, 0 O "
                                   "U A  640,85 S14+ _ U A  640,85 S14+ 150_ U A  1640,85 "));
    for (const char* piece : {"U A  31356, 3100S14+-0_ ", "U A  31212, 3100 S14+ 12_ ", "U CC  500, 3000 500 ",
                              "L7 U A  9000, 2600 D  ", "\r\nZ \r\n;:I0D 0 ER EC1 P1 "}) {
        EXPECT_THAT(stream, HasSubstr(piece));
    }
    EXPECT_THAT(stream, EndsWith("U \r\nW 0,0 5000,5000 0,0 5000,5000 U A 1880,0 \r\n"));
    // Skips the 15 characters of ";:I0D 0 ER EC1 " and stops before the first Z, so the limit of
    // 250 is checked on the lines of the first sheet, starting at its P1.
    for (TextReader lines(stream.substr(15, stream.find("Z ") - 15)); !lines.at_end();) {
        EXPECT_LE(lines.line().size(), 250);
    }

    space.state.PLOTTERID = 33700;
    space.state.PLOTPORT = 2;
    // Since plot() empties COM1 beforehand, an empty result proves that the second plotter's
    // stream went to COM2 alone.
    EXPECT_EQ(plot(space, KLPLT1, "type BBB"), "");
    EXPECT_THAT(space.device_output("COM2"), StartsWith(";:I0D 0 EF EC1 P1 EC1 P1 L0 "));
}

/// The number-to-text form of a whole number.
std::string text_of(double number) { return (number < 0 ? "" : " ") + std::to_string(static_cast<long>(number)); }

TEST(DmplStream, MayEndALineBetweenTheMoveToAStationAndItsLabel) {
    Workspace space;
    const std::vector<double> stations{1001.37, 2002.74, 3004.11, 4005.48, 5006.85, 6008.22};
    put_plot_settings(space, put_sections(space, {"GRADE"}, stations, fill_section));
    space.state.PLOTTERID = 10051;
    EXPECT_TRUE(std::regex_search(plot(space, KLPLT1, "type BBB"), std::regex(R"(U A  31212, \d+ \r\nS14\+ \d+_ )")));
}

TEST(DmplStream, BandsAVerticalSegmentWithThePlottersOwnRightAngle) {
    Workspace space;
    put_plot_settings(space, put_sections(space, {"GRADE"}, {100}, [](double) {
                          return std::vector<Polyline>{{{-60, 798}, {60, 804}}, {{-10, 800}, {-10, 805}}};
                      }));
    space.state.PLOTTERID = 10051;
    // Line ends may fall between commands, as the test above shows, and would break the pattern
    // below.
    const std::string stream = std::regex_replace(plot(space, KLPLT1), std::regex("\r\n"), "");

    // The grade is drawn back down its face, 10 left of the centre line, and then banded.
    std::smatch face;
    ASSERT_TRUE(std::regex_search(stream, face, std::regex(R"(U A  14000, (\d+) D  A  14000, (\d+) D  (R [^U]*))")));
    const double top = std::stod(face[1]);
    const double foot = std::stod(face[2]);
    // 1.5708 is slightly more than a right angle, so c is about -0.00002 and s just under 6.
    // Rounding down then shows: the first relative move is -6,-1 where an exact right angle would
    // give -6,0, and the move across is 11,0 instead of 12,0. The five moves go round the segment
    // and end at its foot again.
    const double s = std::sin(1.5708) * 6;
    const double c = std::cos(1.5708) * 6;
    const auto pair = [](double x, double y) { return text_of(std::floor(x)) + "," + text_of(std::floor(y)) + " "; };
    EXPECT_EQ(face[3].str(), "R " + pair(-s, c) + "A " + pair(14000 - s, top + c) + "R " + pair(2 * s, -2 * c) + "A " +
                                 pair(14000 + s, foot - c) + "R " + pair(-s, c) + "A ");
}

// At 1016 units to the inch, 40 squares come to 31999.9993 and 27 to 21599.9995. Exact squares of
// 2 centimetres would give 32000 and 21600, so rounding to the nearest unit would fail here.
TEST(HpglStream, ScalesAMetricColumnAsThePlotterDoesAndGivesAShortDashAllItsDigits) {
    Workspace space;
    set_units(space.state, false);
    put_plot_settings(space, put_sections(space, {}, {100}, fill_section),
                      [](PLOTPARM& settings) { settings.surfaces[0].line_type = '1'; });
    const std::string stream = plot(space, KLPLT3);
    // 40 by 27 squares of 0.787401557 inch, rounded down.
    EXPECT_THAT(stream, HasSubstr("SC;IP 0, 0, 31999, 21599;IW 0, 0, 31999, 21599;"));
    // 4 over a diagonal of sqrt(40^2 + 27^2) is 0.0828848674.
    EXPECT_THAT(stream, HasSubstr("LT2, .08288487;"));
}

TEST_F(TwoSheets, InHpglThatAnOutsideProgramRenders) {
    const std::string stream = plot(space, KLPLT3, "type BBB");
    EXPECT_THAT(stream, StartsWith("IN;OA;SP1;LT;SC;IP 0, 0, 32512, 7112;IW 0, 0, 32512, 7112;"
                                   "SC-16000, 16000, 0, 7000;SI .3, .38;DI1,0;PU;PA-15405,85;LB 150\x03"));
    EXPECT_THAT(stream, HasSubstr("LT4, .9769"));
    EXPECT_THAT(stream, HasSubstr("\x1b.BIN;PA-20000,-20000;\x1b.BIN;OA;SP1;"));
    EXPECT_THAT(stream, EndsWith("PU;\x1b.BIN;\x1b.B"));

    const std::string picture = space.root + "/sheet.pbm";
    // Reads the COM1 file that plot() has just filled, and needs hp2xx installed on the host.
    const ConsoleRun run = run_command({"hp2xx", "-m", "pbm", "-f", picture, space.root + "/COM1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.errors, HasSubstr("ignored: 2\nUnexpected event(s):  0")) << "all but the two questions";
    EXPECT_THAT(run.errors, testing::ContainsRegex(R"(range: \(0, 3[0-9.]*\) \.\.\. \(32512, 70)"));
    EXPECT_THAT(read_host_file(picture), StartsWith("P4"));
}

TEST_F(TwoSheets, F1EndsThePlotWithItsSheetPutAway) {
    const std::string stream = plot(space, KLPLT1, "type BB\ninterrupt F1");
    EXPECT_THAT(stream, EndsWith("\r\nZ \r\n"));
    // The whole plot in InDmpl contains a CC, so its absence shows that F1, sent in place of the
    // third B, cut the drawing short.
    EXPECT_THAT(stream, Not(HasSubstr("CC")));
}

}  // namespace
}  // namespace vorentis
