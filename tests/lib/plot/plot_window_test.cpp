/*
 * Drives the KLPLT3 plotting program from its settings form to the paper. Each test first puts
 * sections and, where needed, plot settings and equations into the Workspace, then runs the
 * program with a script of keys. The result is read in two ways: from the saved PLT file, or from
 * the HP-GL that reached COM1, turned into texts and into lines by pen. Sections are recognised by
 * the last two digits of their stations.
 */
#include <gmock/gmock.h>

#include "programs/klplt3/klplt3.h"
#include "tests/lib/plot/stream_readers.h"
#include "tests/support/drawings/roads.h"
#include "tests/support/host.h"

namespace vorentis {
namespace {

using testing::HasSubstr;

class PlotWindow : public testing::Test {
protected:
    // Every plot, even one that was refused, has to end back at the main menu.
    Paper plot(const std::string& script) {
        EXPECT_EQ(space.run(KLPLT3, script).next, "KLMENU");
        return read_hpgl(space.device_output("COM1"));
    }

    /// Sections that can be told apart on paper, on both sides of an equation that repeats the stations 1001 to 1051.
    void put_road_with_overlap(const std::function<void(PLOTPARM&)>& change) {
        // All end in different digits, which is how plotted() tells them apart. Stations 1001 and
        // 1033 follow the equation, so they come after 1051 in the list.
        const std::vector<double> stations{917, 1022, 1051, 1001, 1033, 1144};
        put_plot_settings(space, put_sections(space, {"GRADE"}, stations, fill_section), change);
        put_equations(space, {{1051, 1001}});
    }

    /// The sections whose stations are on the paper, after checking that each has its surfaces too.
    static std::string plotted(Paper paper) {
        std::string found;
        for (const char* rest : {"17", "22", "51", "01", "33", "44"}) {
            if (paper.texts[rest].size() >= 2) {
                found += std::string(rest) + " ";
            }
        }
        // Each section found adds three characters, so this is one line of pen 2 for each. A test
        // that calls this must therefore set the surface's pen to 2.
        EXPECT_EQ(paper.lines[2].size(), found.size() / 3);
        return found;
    }

    Workspace space;
};

TEST_F(PlotWindow, CreatesItsFileAndKeepsWhatIsTypedWhicheverKeyLeavesTheField) {
    // No plot settings are put here, so the program has to start from its own defaults and create
    // the file.
    put_sections(space, {"GRADE", "SUBGRADE"}, {100}, fill_section);
    const Outcome outcome = space.run(KLPLT3, R"(
type 12.5
key RIGHT
type 900
key ENTER
type X
key DOWN
type P
key DOWN
type .05
key DOWN
expect ↑
type 1.002
key RIGHT
type 15
key DOWN DOWN
type 4.5
key LEFT
type 20
key DOWN DOWN SPACE RIGHT DOWN DOWN RIGHT
type P7
key ENTER
type X
key ENTER
type 3
key ENTER
screen list
key LEFT UP RIGHT
type -30E)");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_THAT(screen_row(outcome.screens.at("list"), 19), HasSubstr("[♦]SUBGRADE"));
    EXPECT_THAT(screen_row(outcome.screens.at("list"), 23), HasSubstr("PEN: 7    LTYPE: 3"));
    // The value .05 was turned away with ↑, so 1.002 is what is kept. The final -30 was left by
    // typing E, which ends the program and still stores the number.
    EXPECT_EQ(space.get("PLT"),
              "\"P\",1.002,1,20,5,32,32,15,0,4,12.5,900,-30\r\n0,\"1\",\"0\"\r\n1,\"1\",\"H\"\r\n1,\"7\",\"3\"\r\n");
    // Changing settings sends nothing to the plotter.
    EXPECT_EQ(space.device_output("COM1"), "");
}

TEST_F(PlotWindow, RoundsTheMinimumSpacingAndTakesTheRoundedValueBack) {
    put_plot_settings(space, put_sections(space, {}, {100}, fill_section));
    const std::string to_the_spacing = "key DOWN RIGHT DOWN DOWN DOWN DOWN\n";
    // The typed 99.9 is stored as 100.
    EXPECT_EQ(space.run(KLPLT3, to_the_spacing + "type 99.9\nkey ENTER\ntype E").next, "KLMENU");
    EXPECT_THAT(space.get("PLT"), HasSubstr(",0,100,"));
    // The second run only presses ENTER on the stored 100, which shows that the field accepts what
    // the rounding produced.
    EXPECT_EQ(space.run(KLPLT3, to_the_spacing + "key ENTER\ntype E").next, "KLMENU");
    EXPECT_THAT(space.get("PLT"), HasSubstr(",0,100,"));
}

TEST_F(PlotWindow, SaysWhatCannotBePlottedBeforeAnyPaperIsSpent) {
    // The ground is level at station 100 but rises by 100 across the section at 200, which makes
    // that one too tall.
    const Project project = put_sections(space, {}, {100, 200}, [](double station) {
        return std::vector<Polyline>{{{-50, 100}, {50, station}}};
    });
    // An empty change leaves the settings as they are, so there the section at 200 itself is the
    // obstacle.
    const std::pair<std::function<void(PLOTPARM&)>, std::string> cases[] = {
        {[](PLOTPARM& s) { s.surfaces[0].selected = false; }, "YOU MUST PLOT AT LEAST ONE SURFACE"},
        {[](PLOTPARM& s) { s.column_width = 33; }, "THE COLUMN WIDTH IS MORE THAN THE SHEET LENGTH"},
        {[](PLOTPARM& s) { s.starting_station = 201; }, "THERE IS NO CROSS-SECTION TO PLOT IN THIS STATION RANGE"},
        {{}, "THE CROSS-SECTION AT 200.00 IS TOO TALL FOR THE COLUMN"},
        {[](PLOTPARM& s) { s.min_section_spacing = 22; }, "THE MIN X-SEC SPACING IS TOO LARGE FOR THE COLUMN HEIGHT"},
    };
    for (const auto& [change, message] : cases) {
        put_plot_settings(space, project, change);
        // After each message the script must find the form again, which shows that the program
        // goes on and can be left in the usual way.
        EXPECT_TRUE(plot("type B\nexpect " + message + "\nexpect BEGIN PLOTTING\ntype E").texts.empty());
    }
}

TEST_F(PlotWindow, AsksOnWhichSideOfAnEquationTheRangeStartsAndEnds) {
    const struct {
        double start, end;
        // In running distance the sections are at 917, 1022, 1051, 1051, 1083 and 1194. Starting
        // at 1020 with Y means running 1020, so 1022 is the first; with N it means 1070, and 1033
        // is. From 1040 with Y to 1010 with N is running 1040 to 1060, a proper range although its
        // end is the smaller number.
        std::string answers, sections;
    } cases[] = {{1020, 1100, "Y", "22 51 01 33 "},
                 {1020, 1200, "N", "33 44 "},
                 {0, 1051, "Y", "17 22 51 "},
                 {1040, 1010, "YN", "51 01 "}};
    for (const auto& c : cases) {
        put_road_with_overlap([&](PLOTPARM& settings) {
            settings.starting_station = c.start;
            settings.ending_station = c.end;
            settings.surfaces[0].pen = 2;
        });
        // The port's file is emptied, so that the paper read next holds this case's plot alone.
        write_host_file(space.root + "/COM1", "");
        EXPECT_EQ(plotted(plot("type B\nexpect OCCUR BEFORE EQUATION\ntype " + c.answers + "B")), c.sections);
    }
}

TEST_F(PlotWindow, GoesOnFromTheSheetAtWhichTheSettingsWereChanged) {
    put_road_with_overlap([](PLOTPARM& settings) {
        // The low column spreads the sections over more than one sheet, so that the settings can
        // be changed between sheets.
        settings.column_height = 7;
        settings.surfaces[0].pen = 2;
    });
    // After the first sheet the starting station has moved on to 1022, the first section not yet
    // drawn. That station exists on both sides of the equation, yet the script gives no Y or N.
    // The count in plotted() would also notice a section drawn twice.
    const Paper paper = plot(R"(
type BBC
expect STARTING STATION: [  1022.00]
key RIGHT DOWN DOWN DOWN
type 21BB)");
    EXPECT_EQ(plotted(paper), "17 22 51 01 33 44 ");
}

TEST_F(PlotWindow, TheSurveySetHasOnlyItsOriginalSurfaces) {
    const Project project = put_sections(space, {"GRADE"}, {100}, fill_section);
    // The settings list two surfaces with different pens, so the pens tell which of them was
    // drawn.
    put_plot_settings(space, project, [](PLOTPARM& s) { s.surfaces = {{true, 2, '0'}, {true, 3, '0'}}; });
    put_sections(space, {"GRADE"}, {777}, fill_section, SectionSet::survey);
    space.put("SDP", "1,40,1,1,0\r\nSURFACE,0,N,P\r\nGRADE\r\n 777, 1, 1\r\n1,2\r\n1,2\r\n");
    space.state.TWOALIGN = 1;
    space.state.FUNCODE = 2;
    const Paper paper = plot("expect PLOT SURVEY ALIGNMENT CROSS-SECTIONS\ntype BB");
    // The station 777 exists only in the survey set.
    EXPECT_TRUE(paper.texts.contains("77"));
    EXPECT_TRUE(paper.lines.contains(2));
    EXPECT_FALSE(paper.lines.contains(3));
}

}  // namespace
}  // namespace vorentis
