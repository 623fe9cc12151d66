/*
 * Drives KLHORZ with scripts of typed keys, then checks the screens saved on the way, the files
 * left behind and the program named to run next. Scripts are joined from text pieces, so the order
 * of the pieces is the order of the keys. The fixture sets the function code and runs the script
 * in one workspace, whose files carry over from run to run; a later run can thus show what an
 * earlier one saved. Function 2 works on the survey alignment, function 1 on the design alignment.
 * Where several edits must start alike, a copy of the files is restored before each.
 */
#include "programs/klhorz/klhorz.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "lib/alignment/alignment_files.h"
#include "lib/frame/state_file.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Types each text into a field; an empty one is Enter alone.
std::string fields(std::initializer_list<std::string> texts) {
    std::string script;
    // The piece ends in a newline, so another can follow it directly: {"", "5"} gives "key ENTER",
    // "type 5", "key ENTER" on three lines.
    for (const std::string& text : texts) script += (text.empty() ? "" : "type " + text + "\n") + "key ENTER\n";
    return script;
}

/// A screen with every run of blanks squeezed to one, so that one expectation serves for feet and metres.
std::string squeezed(std::string screen) {
    // std::unique moves the kept characters forward and returns their new end; erase then cuts off
    // what is left behind. The screen is passed by value, so the caller's copy keeps its columns.
    screen.erase(std::unique(screen.begin(), screen.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                 screen.end());
    return screen;
}

// GoogleTest builds a new fixture for each test, so files pass between the runs of one test but
// not between tests.
class Klhorz : public testing::Test {
protected:
    Outcome survey(const std::string& script) { return run(2, script); }
    Outcome design(const std::string& script) { return run(1, script); }
    // Reads the file rather than anything held by the program, so an edit counts here once a run
    // has saved it.
    Alignment stored(std::string_view code = KLSAG) const { return read_alignment(workspace.files, code); }
    bool exists(std::string_view code) const { return workspace.files.exists(code); }

    /// From (0, 0) 1000 north, left 60 degrees for 1000, right 90 degrees for 1000; only the BOP is fixed.
    void enter_dogleg() {
        // The answers are station, north, east, then kind, angle and length of each course; the
        // last blank ends the list. Keys give north before east, but a PlanPoint holds east first,
        // so the PIs are {0, 0}, {0, 1000}, {-866.025, 1500} and {-366.025, 2366.025}.
        survey("type A\n" + fields({"", "0", "0", "AZ", "0D", "1000", "DL", "60D", "1000", "DR", "90D", "1000", ""}) +
               "type EE");
    }

    void expect_points(const std::vector<PlanPoint>& expected) const {
        const Alignment alignment = stored();
        // Must stop here on a wrong count, or the loop would index past the shorter list. ASSERT
        // leaves this helper only; the calling test goes on.
        ASSERT_EQ(alignment.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The expected points are rounded to three decimals, which can put them up to about
            // 0.0007 away, so the tolerance cannot be much tighter.
            EXPECT_NEAR(plan_distance(alignment[i].point, expected[i]), 0, 1e-3) << "PI " << i;
        }
    }

    Workspace workspace;

private:
    Outcome run(int function, const std::string& script) {
        // Set before each run, because a run may leave another function code behind for the
        // program that follows.
        workspace.state.FUNCODE = function;
        return workspace.run(KLHORZ, script);
    }
};

// Goes from the BOP to the PI with index 1 and opens its curve with the cursor on the first field.
const std::string open_first_curve = "key DOWN\ntype C\nkey ENTER\n";
// Counts from the first field of the curve, so it belongs directly after the curve is opened.
const std::string to_radius = "key DOWN DOWN DOWN\n";
// The file has another order than the keys: 6, 200, 50, 100, 25 is stored as "25,200,50,100,6",
// and 300, 60, 120, 10 as "10,300,60,120".
const std::string superelevate =
    "type S\nkey ENTER\n" + fields({"6", "200", "50", "100", "25", "300", "60", "120", "10"});
// Stays in the equations: "type EE" after it ends the program, while "key ENTER" goes on editing.
const std::string add_equation = "type Q\nkey ENTER\n" + fields({"500", "600"}) + "type EE\n";

// The parameter is true for feet and false for metres.
class KlhorzInUnits : public Klhorz, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(FeetAndMetres, KlhorzInUnits, testing::Bool());

// The expected values were worked out apart from the system, by integrating the curvature along the road.
TEST_P(KlhorzInUnits, ARoadIsEnteredByKeysAlone) {
    const bool feet = GetParam();
    set_units(workspace.state, feet);
    // DR is refused as the first course, since there is no course before it to turn from. The last
    // course has a blank angle and so is given by the coordinates of its end; NE was typed, but
    // the table shows the SE 6D29'50" that those coordinates make.
    const std::string courses =
        "type A\n" + fields({"1000", "1234567.89", "2345678.123", "DR"}) + "expect MUST BE A BEARING OR AN AZIMUTH\n" +
        fields({"NE", "45D30'15\"", "1500", "DR", "30", "30D", "2000", "AR", "140D", "1800", "NW", "10D", "500"}) +
        fields({"AZ", "300D", "400", "DL", "10D", "300", "AL", "160D", "250", "SW", "20D", "600", "SE", "10D", "700"}) +
        fields({"NE", "", "1235000", "2349000", ""}) + "type E\n";
    // The first curve is given by its tangent: 267.949 at a turn of 30 degrees is a radius of
    // 267.949 / tan 15 = 1000. The second has a radius of 800 with spirals of 200 in and 300 out.
    const std::string curves = "key HOME DOWN\ntype O\nkey ENTER DOWN DOWN\n" + fields({"267.949"}) + "key ENTER\n" +
                               to_radius + fields({"1000"}) + "type N\nkey DOWN ENTER\n" + to_radius +
                               fields({"800", "200", "300"}) + superelevate;
    const std::string equations = "type Q\nkey ENTER\n" + fields({"3000", "2000", "2400", "2500"}) + "type EE\n";
    // Shared by the run that enters the road and the one that only opens it again, so that their
    // screens can be compared name by name.
    const std::string tour =
        "type E\nkey END\nscreen pis\nkey HOME DOWN\ntype N\nscreen simple\nkey DOWN\nscreen points\ntype C\n"
        "screen curve\ntype S\nscreen super\ntype Q\nscreen equations\ntype EE\n";
    const Outcome entered = survey(courses + curves + equations + tour);
    ASSERT_EQ(entered.next, "KLMENU");

    // at() throws if the script saved no screen of that name, so a mistyped name fails the test.
    const auto shows = [&](const char* screen, const char* in_feet, const char* in_metres) {
        EXPECT_THAT(squeezed(entered.screens.at(screen)), HasSubstr(feet ? in_feet : in_metres));
    };
    shows("pis", "9 1237287.653 2348739.467 SE 6D29'50\" 2302.441",
          "9 1237287.6530 2348739.4672 SE 6D29'50\" 2302.4408");
    shows("pis", "EOP f 1235000.000", "EOP f 1235000.0000");
    shows("simple", "PT 1235686.246 2347007.494", "PT 1235686.2463 2347007.4944");
    shows("simple", "PI 2500.00", "PI 2500.000");
    shows("points", "SC 1236078.734 2348492.332", "SC 1236078.7340 2348492.3320");
    shows("points", "CS 1236244.394 2348750.322", "CS 1236244.3943 2348750.321");
    shows("points", "CC 1236822.258 2348197.082", "CC 1236822.2577 2348197.0821");
    // Shown stations obey the equations: 4487.70 less the tangent of 395.93 is 4091.77; 3000 =
    // 2000 takes off 1000 and 2400 = 2500 adds 100, which gives 3191.77.
    shows("points", "TS 3191.77", "TS 3191.774");
    // The curve is 800 times 40 degrees in radians, 558.51, plus half of both spirals, 250, so ST
    // is 808.51 beyond TS.
    shows("points", "ST 4000.28", "ST 4000.280");
    shows("curve", "= 40D00'00\" L", "= 40D00'00\" L");
    // The degree of curve is the angle over an arc of 100 in feet but of 10 in metres: 100 / 800
    // radians is 7D09'43", 10 / 800 is 0D42'58".
    shows("curve", "Da= 7D09'43\"", "Da= 0D42'58\"");
    shows("curve", "T = 395.93 T = 438.66", "T = 395.926 T = 438.661");
    shows("super", "BS 3141.77", "BS 3141.774");
    shows("super", "PY 3910.28", "PY 3910.280");

    const Alignment alignment = stored();
    ASSERT_EQ(alignment.size(), 11U);
    // The stored station ignores the equations: 1000 + 1500 + 2000, less the 12.30 that the first
    // curve saves against its two tangents.
    EXPECT_NEAR(alignment[2].station, 4487.7004, 1e-4);
    // AR 140D is an angle from the back course, so the road turns 140 - 180 = -40 degrees, to the
    // left.
    EXPECT_NEAR(to_degrees(alignment[2].deflection), -40, 1e-8);
    EXPECT_NEAR(plan_distance(alignment[6].point, {2349014.6367, 1238380.1371}), 0, 1e-4);
    EXPECT_NEAR(alignment[10].station, 11314.0600, 1e-4);
    // With no design alignment of its own, the project has the survey alignment in force, so both
    // files must agree.
    EXPECT_EQ(workspace.get("DAG"), workspace.get("SAG"));
    EXPECT_EQ(workspace.get("SEQ"), "2\r\n3000,2000\r\n2400,2500\r\n");
    EXPECT_EQ(workspace.get("DEQ"), workspace.get("SEQ"));
    EXPECT_THAT(workspace.get("SUP"), HasSubstr("\n25,200,50,100,6\r\n10,300,60,120\r\n"));

    // This run has only the files to go by; equal screens show that nothing entered was lost or
    // rounded in saving.
    EXPECT_EQ(survey("type O\n" + tour).screens, entered.screens);
}

TEST_F(Klhorz, InsertingChangingFixingAndDeletingMoveOnlyWhatHangsOnThem) {
    struct Case {
        std::string script;
        std::vector<PlanPoint> points;
    };
    // A blank keeps the value shown, so only the sixth answer, the length, changes.
    const std::string lengthen_first_course = "key HOME ENTER\n" + fields({"", "", "", "", "", "1100"});
    // Lengthening the first course by 100 moves the later PIs north by 100, but F at the END holds
    // the EOP at 2366.025 while the PI before it still moves to 1600. An inserted BOP leaves the
    // old points where they are. An insertion ended by E and a deletion answered N change nothing.
    // In the last case two PIs go and a further D takes none.
    const Case cases[]{
        {lengthen_first_course, {{0, 0}, {0, 1100}, {-866.025, 1600}, {-366.025, 2466.025}}},
        {"key END\ntype F\n" + lengthen_first_course, {{0, 0}, {0, 1100}, {-866.025, 1600}, {-366.025, 2366.025}}},
        {"key END\ntype AA\n" + fields({"", "AZ", "", "90D", "100"}),
         {{0, 0}, {0, 1000}, {-866.025, 1500}, {-366.025, 2366.025}, {-266.025, 2366.025}}},
        {"type AA\n" + fields({"", "", "-50", "2000000", "", ""}),
         {{2000000, -50}, {0, 0}, {0, 1000}, {-866.025, 1500}, {-366.025, 2366.025}}},
        {"key DOWN\ntype AAE\ntype DDN\n", {{0, 0}, {0, 1000}, {-866.025, 1500}, {-366.025, 2366.025}}},
        {"type DDY\n", {{0, 1000}, {-866.025, 1500}, {-366.025, 2366.025}}},
        {"key END\ntype DDYDDYD\n", {{0, 0}, {0, 1000}}},
    };
    enter_dogleg();
    const FileContents dogleg = workspace.data_files();
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.script);
        workspace.restore(dogleg);
        // HOME brings both runs to the same part of the table; the second run edits nothing, so a
        // difference would mean that the file and the edited table disagree.
        const std::string look = "key HOME\nscreen table\ntype E";
        const Outcome edited = survey(edit.script + look);
        expect_points(edit.points);
        EXPECT_EQ(survey(look).screens, edited.screens);
    }
}

TEST_F(Klhorz, AppendingStopsAtTheLimit) {
    std::string script = "type A\n" + fields({"", "0", "0"});
    // The BOP is the first PI, so the courses count from 1. No blank ends the list, since
    // appending stops by itself when the table is full.
    for (int course = 1; course < MAXPI; ++course) script += fields({"AZ", "90D", "10"});
    const Outcome outcome = survey(script + "screen full\ntype A\nexpect THE LIMIT OF 99 PI'S\ntype E");
    EXPECT_NEAR(stored().at(MAXPI - 1).station, 980, 1e-9);
    // The 99th PI, placed by the last course, ends the table with the mark on it.
    const std::string& full = outcome.screens.at("full");
    EXPECT_THAT(squeezed(screen_row(full, 23)), HasSubstr("►EOP 0.000 980.000"));
    // A PI takes two rows: row 5 is 18 rows, or nine PIs, above the EOP with index 98, hence 89.
    EXPECT_THAT(squeezed(screen_row(full, 5)), HasSubstr(" 89 0.000 890.000 AZ 90D00'00\" 10.000"));
}

TEST_F(Klhorz, ACurveThatCannotBeBuiltIsAskedAgain) {
    enter_dogleg();
    std::string zeros = fields({"0D"}) + "key DOWN\n" + fields({"0D"}) + "key DOWN\n" + fields({"0", "-5"});
    zeros += "key DOWN DOWN\n" + fields({"-1"});
    for (int field = 0; field < 3; ++field) zeros += "key DOWN\n" + fields({"0"});
    // At 60 degrees, spirals of 210 each use up more than a radius of 200 has.
    survey(open_first_curve + zeros + "key UP UP UP UP\n" + fields({"200", "210", "210"}) +
           "expect THE SPIRALS TURN MORE THAN Δ\n" + fields({"209", "209"}) + "type EE");
    EXPECT_EQ(stored()[1].radius, 200);
    // Two spirals turn (in + out) / (2 x radius): 420 / 400 radians is 60.2 degrees, too much for
    // a turn of 60, while 418 / 400 is 59.9 and fits.
    EXPECT_EQ(stored()[1].spiral_out, 209);

    // PIs after the BOP have no station to answer, so the angle is the fourth answer here and the
    // fifth at the BOP.
    const std::string straighten = "key DOWN ENTER\n" + fields({"", "", "", "0D", ""});
    const Outcome in_line = survey(straighten + "type E\nexpect OVERLAPS MUST BE\ntype C\nexpect ITSELF\nkey ENTER\n" +
                                   to_radius + fields({"500"}) + "type NEE");
    EXPECT_EQ(in_line.next, "KLMENU");
    // A radius of 0 is how the file says that a PI has no curve.
    EXPECT_EQ(stored()[1].radius, 0);
}

TEST_F(Klhorz, NoCurveTurnsACourseRightRound) {
    // SE 0D00'01" is an azimuth of 179D59'59" and NW 0D00'01" one of 359D59'59", so the second
    // course runs exactly back along the first.
    survey("type A\n" + fields({"", "0", "0", "SE", "0D00'01\"", "1000", "NW", "0D00'01\"", "500", ""}) + "type EE");
    const Outcome outcome = survey(open_first_curve + to_radius + fields({"500"}) + "screen asked\ntype N\ntype EE");
    EXPECT_THAT(screen_row(outcome.screens.at("asked"), 24), HasSubstr("NO CURVE"));
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_EQ(stored()[1].radius, 0);
}

TEST_F(Klhorz, NoChangeOfCourseTurnsACurveRightRound) {
    // North 1000 to a curve of 100 that turns right, east 500, then back south-west to 500 north of the BOP.
    survey("type A\n" + fields({"", "0", "0", "AZ", "", "1000", "0", "", "", "1000", "500", "", "", "500", "0", ""}) +
           "type E\ntype E");
    survey(open_first_curve + to_radius + fields({"100"}) + "type NEE");
    const FileContents turning = workspace.data_files();
    // Each sends the second course back down the first; each is then given a course that turns as it did.
    const std::pair<std::string, std::string> cases[] = {
        {"key DOWN ENTER\n" + fields({"", "", "", "180D", ""}), fields({"", "", "", "90D", ""})},
        {"key DOWN DOWN ENTER\n" + fields({"700", "0", "", "", ""}), fields({"1000", "500", "", "", ""})},
        {"key DOWN DOWN\ntype AA\n" + fields({"700", "0", "", ""}), "type E\n"},
        {"key DOWN DOWN\ntype DDY\n", ""},
    };
    for (const auto& [reversing, turning_again] : cases) {
        SCOPED_TRACE(reversing);
        workspace.restore(turning);
        survey(reversing + "expect CURVE # 1 CANNOT TURN 180 DEGREES\n" + turning_again + "type E");
        const Alignment alignment = stored();
        ASSERT_EQ(alignment.size(), 4U);
        EXPECT_EQ(alignment[1].radius, 100);
        EXPECT_NEAR(to_degrees(alignment[1].deflection), 90, 1e-9);
        EXPECT_NEAR(plan_distance(alignment[2].point, {500, 1000}), 0, 1e-9);
    }
}

TEST_F(Klhorz, ACurveStoredBeforeItsCourseWasTurnedRightRoundIsKeptButNotBuilt) {
    // North 1000 to a curve of 500 with spirals of 100, back south 500, then east 1000: a file from before the
    // second course was refused.
    workspace.put("SAG",
                  "4\r\n 0, 0, 0, 0, 0,\"f\",\"NE\", 0, 0\r\n 1000, 0, 1000, 500, 0,\"f\",\"DR\", 100, 100\r\n"
                  " 500, 0, 1500, 0, 0,\"f\",\"DL\", 0, 0\r\n 500, 1000, 2500, 0, 0,\"f\",\"NE\", 0, 0\r\n");
    const Outcome shown = survey("key DOWN\ntype C\nscreen curve\ntype N\nscreen points\nkey END\nscreen end\ntype EE");
    for (const auto& [name, screen] : shown.screens) {
        SCOPED_TRACE(name);
        // A % stands before a number that is too wide for its field.
        EXPECT_THAT(screen, Not(HasSubstr("%")));
    }
    EXPECT_THAT(squeezed(shown.screens.at("curve")), HasSubstr("R = 500.00 ║"));
    EXPECT_THAT(screen_row(shown.screens.at("curve"), 12), HasSubstr("CANNOT TURN"));
    EXPECT_THAT(squeezed(shown.screens.at("points")), HasSubstr("PC ║"));
    // Without the curve the stations run along the courses: 1000 + 500 + 1000.
    EXPECT_THAT(squeezed(shown.screens.at("end")), HasSubstr("PI 2500.00"));
    EXPECT_EQ(stored()[1].radius, 500);
    EXPECT_EQ(stored()[1].spiral_in, 100);

    // Its banking is kept too, and its transitions of 2000, which would reach past the BOP, block no END.
    workspace.put("SUP",
                  "0,0,0,0,0\r\n0,0,0,0\r\n100,2000,500,1000,6\r\n100,2000,500,1000\r\n0,0,0,0,0\r\n0,0,0,0\r\n"
                  "0,0,0,0,0\r\n0,0,0,0\r\n");
    EXPECT_EQ(survey("type E").next, "KLMENU");
    // The file has two lines for each PI, the BOP included, so index 1 starts at the third line,
    // whose last number is the MSE.
    EXPECT_EQ(read_superelevation(workspace.files, stored())[1].MSE, 6);

    // A new curve is refused with the reason, and N leaves it without one.
    survey(open_first_curve + to_radius + fields({"300"}) + "expect NO CURVE CAN TURN 180 DEGREES\ntype N\ntype EE");
    EXPECT_EQ(stored()[1].radius, 0);

    // A second short of right round, the tangents run 500 / tan(0.5") = 206 million feet: too wide for any field,
    // but kept inside the window.
    workspace.put("SAG",
                  "4\r\n 0, 0, 0, 0, 0,\"f\",\"NE\", 0, 0\r\n 1000, 0, 1000, 500, 0,\"f\",\"DR\", 100, 100\r\n"
                  " 500, .002424, 1500, 0, 0,\"f\",\"DL\", 0, 0\r\n 500, 1000, 2500, 0, 0,\"f\",\"NE\", 0, 0\r\n");
    const Outcome nearly =
        survey("key DOWN\ntype C\nscreen curve\ntype N\nscreen points\ntype Q\nscreen equations\ntype EE");
    for (const auto& [name, screen] : nearly.screens) {
        // A number printed past its field would push out or overwrite the frame at the end of the
        // row.
        for (int row = 3; row <= 23; ++row) EXPECT_TRUE(screen_row(screen, row).ends_with("║")) << name << " " << row;
    }
    // The spirals shift the curve inwards by 0.833, so T is 500.833 / tan(0.5") + 50, about
    // 206,614,339; its first seven digits are shown.
    EXPECT_THAT(squeezed(nearly.screens.at("curve")), HasSubstr("T = %2066143 T = %2066143 ║"));
}

TEST_F(Klhorz, ADegreeOfCurveMovesTheRadiusOnlyWhenItIsTyped) {
    set_units(workspace.state, false);
    enter_dogleg();
    survey(open_first_curve + to_radius + fields({"800"}) + "type NEE");
    for (const std::string to_field : {"", "key DOWN\n"}) {
        // Enter alone accepts the degree as shown, rounded to a second. Working the radius out
        // from that again would turn 800 into 800.097, the value that the typed degree gives
        // below.
        survey(open_first_curve + to_field + fields({"", "50", "60"}) + "type EE");
        EXPECT_EQ(stored()[1].radius, 800);
        EXPECT_EQ(stored()[1].spiral_out, 60);
    }
    survey(open_first_curve + fields({"0D42'58\""}) + "type NEE");
    EXPECT_NEAR(stored()[1].radius, 800.097, 0.001);
}

TEST_F(Klhorz, ATransitionThatRunsPastTheEndBlocksTheEndUntilItIsTakenOff) {
    enter_dogleg();
    const std::string long_transition =
        "type S\nkey ENTER\n" + fields({"6", "200", "50", "100", "25", "800", "60", "120", "100"});
    // The first E pair is refused; S with ENTER then takes the superelevation off, and the same
    // curve can be saved.
    const Outcome outcome =
        survey(open_first_curve + to_radius + fields({"500"}) + "type N\n" + long_transition +
               "screen overlap\ntype EE\nexpect ALL CURVE OVERLAPS\n" + "type S\nkey ENTER\ntype NEE");
    EXPECT_THAT(outcome.screens.at("overlap"), HasSubstr("OVERLAPS WITH"));
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_EQ(stored()[1].radius, 500);
}

TEST_F(Klhorz, OverlapsAreNamedAndBlockTheEnd) {
    enter_dogleg();
    const FileContents before = workspace.data_files();
    // At a turn of 90 degrees the tangent equals the radius, so 1001 is one too long for the
    // courses of 1000 on both sides.
    const Outcome outcome = survey("key DOWN DOWN\ntype C\nkey ENTER\n" + to_radius + fields({"1001"}) +
                                   "type N\nscreen both\nkey DOWN\nscreen eop\ntype EE\nexpect ALL CURVE OVERLAPS");
    EXPECT_THAT(screen_row(outcome.screens.at("both"), 10), HasSubstr("CURVE # 1"));
    EXPECT_THAT(screen_row(outcome.screens.at("both"), 11), HasSubstr("AND THE EOP"));
    EXPECT_THAT(screen_row(outcome.screens.at("eop"), 8), HasSubstr("THE EOP"));
    // The keys ran out with the program still waiting for one, so END did not go through and
    // nothing was saved.
    EXPECT_EQ(outcome.next, "WAITING");
    EXPECT_EQ(workspace.data_files(), before);
}

TEST_F(Klhorz, EquationsAreInsertedChangedAndDeleted) {
    enter_dogleg();
    survey(add_equation + "key ENTER\ntype II\n" + fields({"100", "150"}) + "key DOWN ENTER\n" + fields({"550", ""}) +
           "type EEE");
    EXPECT_EQ(workspace.get("SEQ"), "2\r\n100,150\r\n550,600\r\n");

    survey("type Q\nkey ENTER\ntype DDYDDYEEE");
    // Deleting the last equation removes both files instead of leaving them with a count of 0.
    EXPECT_FALSE(exists(KLSEQ) || exists(KLDEQ));
}

TEST_F(Klhorz, ADesignAlignmentLeavesTheOneInForceAlone) {
    enter_dogleg();
    survey(add_equation + "type EE");
    // Stands for a result worked out from the alignment: it must outlast runs that change nothing
    // and go when the alignment changes.
    workspace.put("TMF", "40");
    const FileContents surveyed = workspace.data_files();

    EXPECT_EQ(design("expect DO YOU WISH TO ENTER\nkey ENTER").next, "KLMENU");
    EXPECT_EQ(design("type YE").next, "KLMENU");
    // The alignment itself is unchanged here, so the changed equation is dropped with a message.
    EXPECT_EQ(design("type YQ\nkey ENTER ENTER\n" + fields({"", "700"}) + "type EEE\nexpect ARE NOT KEPT").next,
              "KLMENU");
    EXPECT_EQ(workspace.data_files(), surveyed);

    const std::string script = "type Y\n" + open_first_curve + to_radius + fields({"500"}) + "type N\n" + superelevate +
                               "type Q\nkey ENTER ENTER\n" + fields({"", "700"}) +
                               "type EEE\nexpect MAY\nexpect DITCH PROFILES\nkey SPACE";
    workspace.fail_each_change([&] { return design(script); });
    EXPECT_NEAR(to_degrees(stored(KLNAG)[1].deflection), -60, 1e-9);
    EXPECT_EQ(workspace.get("NEQ"), "1\r\n500,700\r\n");
    // The equation in force keeps 600; the new 700 waits in NEQ.
    EXPECT_EQ(workspace.get("DEQ"), "1\r\n500,600\r\n");
    EXPECT_EQ(workspace.get("DAG"), workspace.get("SAG"));
    EXPECT_FALSE(exists("TMF"));

    const std::string superelevation = workspace.get("SUP");
    // Once there is a separate design alignment, the survey shows no superelevation for S and must
    // leave the file as it is.
    EXPECT_THAT(survey("type OS\nscreen bar\ntype EE").screens.at("bar"), Not(HasSubstr("SUPERELEVATION")));
    EXPECT_EQ(workspace.get("SUP"), superelevation);

    // The first R is answered N, so R must ask again before Y restores the survey alignment.
    EXPECT_EQ(design("type RNR\nexpect RESTORE THE ALIGNMENT\ntype Y").next, "KLDTMP");
    EXPECT_EQ(workspace.get("NAG"), workspace.get("SAG"));
    EXPECT_EQ(workspace.get("NEQ"), workspace.get("SEQ"));
    EXPECT_FALSE(exists(KLSUP));
}

TEST_F(Klhorz, EquationsAloneChangeTheDesignStationing) {
    enter_dogleg();
    // A design alignment of its own that has been processed: it is in force, and no KLNAG is left.
    design("type Y\n" + open_first_curve + to_radius + fields({"500"}) + "type NEE\nexpect MAY\nkey SPACE");
    // Acts out the processing: the new alignment becomes the one in force and its own file goes.
    workspace.put("DAG", workspace.get("NAG"));
    workspace.disk.remove(workspace.files.path(KLNAG));
    const std::string stationing_moved = "\nexpect HAVE CHANGED THE STATIONING\nkey SPACE";

    EXPECT_EQ(design("type Y\n" + add_equation + "type EE" + stationing_moved).next, "KLMENU");
    // The alignment is written out beside the equations although it equals the one in force.
    EXPECT_EQ(workspace.get("NAG"), workspace.get("DAG"));
    EXPECT_EQ(workspace.get("NEQ"), "1\r\n500,600\r\n");

    // Processed again, the equation is in force; taking it out moves the stations back.
    workspace.put("DEQ", workspace.get("NEQ"));
    EXPECT_THAT(design("type E").screen, Not(HasSubstr("STATIONING")));
    EXPECT_EQ(design("type Q\nkey ENTER\ntype DDYEEE" + stationing_moved).next, "KLMENU");
    EXPECT_FALSE(exists(KLNEQ));
}

TEST_F(Klhorz, AChangedSurveyMovesTheRightOfWayThatIsBasedOnIt) {
    struct Case {
        bool own_design;
        std::string basis, next;
        int function;
    };
    enter_dogleg();
    survey(open_first_curve + to_radius + fields({"1000"}) + "type NEE");
    const FileContents surveyed = workspace.data_files();
    // The right of way follows when its basis is the survey, or when it is the design and the
    // survey is in force for lack of another. With basis 1 and a design of its own, the survey
    // does not move it.
    for (const Case& project : {Case{true, "2", "KLROFW", 2}, {true, "1", "KLMENU", 1}, {false, "1", "KLROFW", 2}}) {
        workspace.restore(surveyed);
        workspace.put("ROW", "1,0," + project.basis + ",0,1\n0,30,0");
        if (project.own_design) workspace.put("NAG", workspace.get("SAG"));
        workspace.put("TMF", "40");

        EXPECT_EQ(survey(open_first_curve + "key DOWN DOWN\n" + fields({""}) + "type EE").next, "KLMENU");
        EXPECT_TRUE(exists("TMF")) << "accepting T as it stands changes nothing";

        const std::string warning = project.own_design ? "\nexpect YOU MUST PROCESS ALIGNMENT\nkey SPACE" : "";
        // A length of 900 at 60 degrees makes the radius 859.4 in place of 1000, a real change.
        const std::string by_length = open_first_curve + to_radius + "key DOWN\n" + fields({"900"});
        EXPECT_EQ(survey(by_length + "type NEE" + warning).next, project.next);
        EXPECT_EQ(workspace.state.FUNCODE, project.function);
        EXPECT_FALSE(exists("TMF"));
        EXPECT_EQ(workspace.get("DAG") == workspace.get("SAG"), !project.own_design);
    }
}

TEST_F(Klhorz, ThePlanShowsTheCurveInsideItsTangents) {
    enter_dogleg();
    design("type Y\n" + open_first_curve + to_radius + fields({"1500"}) + "type NG");

    // A tall plan: the full view is 864 by 559.2 times a 372nd of its height, around the middle of its extents.
    const auto colours_near = [&](PlanPoint point) {
        // The extents run from -10 to 2366.025 north and from -866.025 to 10 east, which gives the
        // height of 2376.025 and the middle at -428.01, 1178.01.
        const double scale = 2376.025 / 372;
        const int x = std::lround(319.5 + (point.east + 428.01) / scale * 633 / 864);
        // Rows count downwards, so north is subtracted.
        const int y = std::lround(158.5 - (point.north - 1178.01) / scale * 313 / 559.2);
        std::vector<int> colours;
        // Takes the three by three pixels around the point, so a line drawn one pixel off is still
        // found.
        for (int i = 0; i < 9; ++i) {
            colours.push_back(workspace.block->screen.pixels[(y + i / 3 - 1) * ScreenMemory::width + x + i % 3 - 1]);
        }
        return colours;
    };
    // The middle of the curve: the tangent is 866.03, so the curve starts at north 133.97, and
    // half the turn, 30 degrees at 1500, leads to this point. The next point lies on the first
    // tangent, some 16 pixels from the curve.
    EXPECT_THAT(colours_near({-200.96, 883.97}), testing::Contains(3));
    EXPECT_THAT(colours_near({0, 760}), testing::AllOf(testing::Contains(10), Not(testing::Contains(3))));
}

TEST_F(Klhorz, RandomKeysNeitherFailNorSaveWhatCannotBeOpened) {
    const std::vector<std::string> moves{
        "type A",          "type AA",        "type DDY",      "type F",          "type C",      "type S",
        "type Q",          "type N",         "type E",        "type I",          "key ENTER",   "key UP",
        "key DOWN",        "key END",        "key LEFT",      "key ENTER ENTER", fields({"0"}), fields({"300"}),
        fields({"99999"}), fields({"180D"}), fields({"20D"}), fields({"AL"})};
    enter_dogleg();
    // A fixed seed repeats the same keys in each run of the test, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        std::string script;
        for (int move = 0; move < 150; ++move) script += moves[random() % moves.size()] + "\n";
        try {
            ASSERT_NE(survey(script).next, "KLEROR") << script;
        } catch (const std::runtime_error&) {
            // END came before the keys ran out.
        }
        // Opens whatever the random keys saved. Nothing is restored between rounds, so the next
        // one starts from these files.
        ASSERT_EQ(survey("type E").next, "KLMENU") << script;
    }
}

}  // namespace
}  // namespace vorentis
