/*
 * Runs the KLROFW program on a small project and compares the files it leaves. Function 1 edits
 * the lines in ROW, function 2 works out their coordinates in COW again, and function 3 turns them
 * into offsets at each section in DOW before control goes to KLCOOR. Each file is derived from the
 * one before, so the tests change ROW or move an alignment between runs and check what follows.
 * Where a run ended shows in the next program's name and in FUNCODE and ERRNUM of the shared
 * state.
 */
#include "programs/klrofw/klrofw.h"

#include <gtest/gtest.h>

#include "lib/alignment/alignment_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/project/project_file.h"
#include "tests/programs/klrofw/roads.h"
#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

class RightOfWay : public testing::Test, protected Workspace {
protected:
    RightOfWay() {
        // KLDAG runs parallel to KLSAG, 10 to its east, so the same line has offsets from the two
        // that differ by a known amount.
        put_road(KLSAG, {0, 0});
        put_road(KLDAG, {10, 0});
    }

    void put_road(std::string_view code, PlanPoint start) {
        ProjectUpdate update(files);
        write_alignment(update, code, road_through({start, start + PlanPoint{0, 1000}}));
        update.commit();
    }

    void put_sections(const std::vector<double>& stations) {
        Project project = empty_project(10);
        for (const double station : stations) project.sections.push_back(project.blank_section(station));
        ProjectUpdate update(files);
        PROJSAVE(update, project);
        update.commit();
    }

    Outcome run_for(int function, const std::string& script = "") {
        state.FUNCODE = function;
        return run(KLROFW, script);
    }

    /// The left side's lines of KLROW after editing them.
    std::string edited(const std::string& script) {
        // ROW is written afresh for each script, so no case sees the edits of another. The header
        // is cut off below because its counts change with the points.
        put("ROW", "4,0,2,0,1\r\n0,30,0\r\n100,31,1\r\n200,32,1\r\n300,33,1\r\n");
        run_for(1, script + "\ntype E");
        return get("ROW").substr(get("ROW").find('\n') + 1);
    }
};

TEST_F(RightOfWay, IsBasedOnTheSurveyUnlessThereIsADesignAlignmentToChoose) {
    EXPECT_GT(fail_each_change([&] { return run_for(1, typing(",,A0,30,500,40,N,EE")); }), 0);
    EXPECT_EQ(get("ROW"), "2,0,2,0,1\r\n0,30,0\r\n500,40,0\r\n");
    EXPECT_EQ(state.FUNCODE, 2);

    put("DOW", "0,1\r\n");
    // Deleting both points leaves no line, and then even the DOW put there by hand has to go.
    run_for(1, typing("DDYDDYE"));
    EXPECT_FALSE(files.exists("ROW") || files.exists("COW") || files.exists("DOW"));

    put_road(KLNAG, {10, 0});
    run_for(1, "key DOWN ENTER DOWN" + typing(",2.5,SA0,30,E") + "expect BASED ON DESIGN ALIGN.\ntype E");
    EXPECT_EQ(get("ROW"), "0,1,1,2.5,2\r\n0,30,0\r\n");
    EXPECT_EQ(read_right_of_way_plan(files)->origin_easting, 10);

    run_for(1, "type T\nkey UP" + typing(",B4,E"));
    EXPECT_EQ(get("ROW"), "0,1,1,4,1\r\n0,30,0\r\n");
}

TEST_F(RightOfWay, FollowCurvesFlagsStayWithTheirSegments) {
    // A flag belongs to the segment that ends at its point, while the question is asked about the
    // segment that starts at the point being edited. So N at 100 clears the flag at 200. A point
    // inserted at 50 takes over the flag of 100, whose own flag then gets the answer. A segment
    // that starts at a gap, or a first point, has 0.
    const std::pair<std::string, const char*> cases[] = {
        {"key DOWN" + typing(",U"), "0,30,0\r\n0,100000,0\r\n200,32,0\r\n300,33,1\r\n"},
        {"key DOWN" + typing(",U,150,,35,,Y,"), "0,30,0\r\n150,35,0\r\n200,32,1\r\n300,33,1\r\n"},
        {"key DOWN" + typing(",,36,N,"), "0,30,0\r\n100,36,1\r\n200,32,0\r\n300,33,1\r\n"},
        {"key DOWN" + typing("AA50,39,N,"), "0,30,0\r\n50,39,1\r\n100,31,0\r\n200,32,1\r\n300,33,1\r\n"},
        {"key DOWN" + typing("AAUAA50,39,"), "0,30,0\r\n50,39,0\r\n0,100000,0\r\n100,31,0\r\n200,32,1\r\n300,33,1\r\n"},
        {typing("DDY"), "100,31,0\r\n200,32,1\r\n300,33,1\r\n"},
    };
    for (const auto& [script, expected] : cases) EXPECT_EQ(edited(script), expected) << script;
}

TEST_F(RightOfWay, LinesWithMorePointsThanTheFileCanCountAreDrawnButNotStored) {
    ProjectUpdate update(files);
    // A curve of 157,080 feet from station 100,000: a line along it has a point every 10 feet.
    write_alignment(update, KLSAG, road_through({{0, 0}, {0, 200000}, {200000, 200000}}, 100000));
    update.commit();
    // Each pass from 0 to 300,000 has 15,710 points, one at each end of the curve and one at its own end.
    const std::string pass = "0,30,1\r\n300000,30,1\r\n";
    put("ROW", "6,0,2,0,1\r\n0,30,0\r\n300000,30,1\r\n" + pass + pass);

    const Outcome outcome = run_for(1,
                                    "type G\nexpect ND GRAPHIC\ntype E\ntype E\n"
                                    "expect LEFT LINE HAS MORE THAN 32767 POINTS -- FOLLOW FEWER CURVES\n"
                                    "type D\nkey END\ntype DY\ntype E");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_EQ(get("ROW"), "5,0,2,0,1\r\n0,30,0\r\n300000,30,1\r\n" + pass + "0,30,1\r\n");
    // The first point and the two legs back to 0 give one point each and the two passes forward
    // 15,710 each, 31,423 in all, which fits.
    EXPECT_EQ(read_right_of_way_plan(files)->left.size(), 3 + 2 * 15710U);
}

TEST_F(RightOfWay, AMoveThatGivesALineTooManyPointsSaysWhichLine) {
    // A short line on the straight road gives a COW to compare with; both functions must leave it
    // untouched when they fail.
    put("ROW", "0,2,2,0,1\r\n0,30,0\r\n300000,30,1\r\n");
    run_for(2);
    const std::string before = get("COW");
    ProjectUpdate update(files);
    write_alignment(update, KLSAG, road_through({{0, 0}, {0, 200000}, {200000, 200000}}, 100000));
    update.commit();
    // Three passes along the curve of 157,080 feet give 3 + 3 * 15,710 points, more than KLCOW can count.
    const std::string pass = "0,30,1\r\n300000,30,1\r\n";
    put("ROW", "0,6,2,0,1\r\n0,30,0\r\n300000,30,1\r\n" + pass + pass);
    for (const int function : {2, 3}) {
        EXPECT_EQ(run_for(function).next, "KLEROR");
        EXPECT_EQ(state.ERRNUM, static_cast<int>(Fault::right_line_has_too_many_points));
        EXPECT_EQ(state.FUNCODE, 23);
        EXPECT_EQ(get("COW"), before);
    }
}

TEST_F(RightOfWay, MovesWithItsAlignmentAndIsProcessedAcrossEquations) {
    put("ROW", "2,0,2,1.5,2\r\n0,30,0\r\n1000,130,0\r\n");
    put_road(KLSAG, {-5, 0});
    EXPECT_EQ(run_for(2).next, "KLMENU");

    put("DEQ", "1\r\n300,200\r\n");
    put_sections({250, 300, 200, 250});
    EXPECT_EQ(run_for(3).next, "KLCOOR");
    // At running 250 the line is 30 + 25 = 55 left of KLSAG, which lies 15 west of KLDAG: 70.
    // Stations 300 and the second 200 are the same place, and the last 250 is running 350: 65 + 15
    // = 80.
    EXPECT_EQ(get("DOW"), "1.5,2\r\n70,100000\r\n75,100000\r\n75,100000\r\n80,100000\r\n");

    // The alignment moves again, but the run breaks off before the coordinates follow.
    put_road(KLSAG, {-7, 0});
    put_sections({250});
    run_for(3);
    // Function 3 brings the coordinates up to date itself: 55 + 17 = 72.
    EXPECT_EQ(get("DOW"), "1.5,2\r\n72,100000\r\n");
    EXPECT_EQ(read_right_of_way_plan(files)->origin_easting, -7);

    put_sections({});
    EXPECT_EQ(run_for(3).next, "KLCOOR");
    EXPECT_FALSE(files.exists("DOW"));
}

TEST_F(RightOfWay, WithoutLinesNothingIsRestrictedButTheAlignmentIsNeeded) {
    put_sections({100});
    EXPECT_EQ(run_for(3).next, "KLCOOR");
    EXPECT_EQ(get("DOW"), "0,1\r\n100000,100000\r\n");

    disk.remove(files.path(KLDAG));
    EXPECT_EQ(run_for(3).next, "KLEROR");
    EXPECT_EQ(state.ERRNUM, 53);
    EXPECT_EQ(state.FUNCODE, 23);
}

}  // namespace
}  // namespace vorentis
