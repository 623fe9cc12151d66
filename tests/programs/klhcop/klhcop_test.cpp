/*
 * Prints the listings of KLHCOP into a file that takes the place of the printer and compares the
 * paper with expected lines. The fixture stores a small job, print marks the wanted listings and
 * returns only what was added to the paper, and single tests replace the file they are about. The
 * last tests make the printer unusable in different ways.
 */
#include "programs/klhcop/klhcop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "lib/frame/state_file.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::HasSubstr;
using testing::Not;

/// North, then left 40 degrees through R 800 with spirals of 200 and 300, right 40 without a curve, and right 90
/// through R 100.
const std::string road =
    "5\n"
    "10000,5000,1000,0,0,f,NE,0,0\n"
    "11000,5000,2000,800,-.6981317007977318,f,DR,200,300\n"
    "11766.044443119,4357.212390313,2973.918838,0,.6981317007977318,f,AR,0,0\n"
    "12266.044443119,4357.212390313,3473.918838,100,1.570796326794897,f,AZ,0,0\n"
    "12266.044443119,4857.212390313,3930.998471,0,0,f,AZ,0,0\n";

class Klhcop : public testing::Test {
protected:
    Klhcop() {
        workspace.put("SAG", road);
        workspace.put("DAG", road);
        // From 1500 on, survey stations are listed 100 higher, so 2000 appears as 2100.
        workspace.put("SEQ", "1\n1500,1600");
        // After the step back, the second equation's stations also occur before the first.
        workspace.put("DEQ", "2\n3000,1000\n1200,1300");
        // SUP holds two lines for each of the five points of the road; only the second point, the
        // curve with spirals, gets values other than zero.
        const std::string flat = "0,0,0,0,0\n0,0,0,0\n";
        workspace.put("SUP", flat + "25,200,50,100,6\n10,300,60,120\n" + flat + flat + flat);
        workspace.put("ROW", "4,2,2,2.5,1\n1000,30,0\n2000,35.5,1\n0,100000,0\n3500,40,0\n1000,25,0\n3500,25,0");
        workspace.put("RDP", "0,40,2,1,1\nCLAY,-15,S,P\nROCK,20,N,A\nPAVING\nAS BUILT\n1,1\n1,1\n1,1\n1,1");
        workspace.put("TMP", "2\n1,\"TWO LANES\"\n12,\"WIDENED\"");
        workspace.put("TLC", "3\n1000,1,1\n3100,12,0\n3900,12,0");
        workspace.put("DKV", "50,80");
        workspace.put("VPI", "5\n1000,100,0\n2000,120,300\n3100,109,250\n3500,121,0\n3500,125,0");
        workspace.put("DPI", "1,3\n1200,98.5\n1100,99\n0,1000000\n3300,105.25");
    }

    /// Prints the listings with these numbers, from 1, and returns what the printer got.
    std::string print(const std::vector<int>& listings, const std::string& meanwhile = "") {
        std::string script;
        for (int item = 1; item <= 8; ++item) {
            script += std::count(listings.begin(), listings.end(), item) > 0 ? "key SPACE DOWN\n" : "key DOWN\n";
        }
        // The paper grows from run to run within a test, so its length before the run tells where
        // the new output begins. Before the first printing there is no file yet.
        const std::size_t printed_before = std::filesystem::exists(port()) ? workspace.device_output("LPT1").size() : 0;
        outcome = workspace.run(KLHCOP, script + "key ENTER\n" + meanwhile);
        EXPECT_EQ(outcome.next, "KLMENU");
        return workspace.device_output("LPT1").substr(printed_before);
    }

    std::string port() const { return workspace.root + "/LPT1"; }

    Workspace workspace;
    Outcome outcome;
};

// A form feed ends a page, so nothing is counted after the last one, and empty paper has no pages.
std::vector<std::string> pages_of(const std::string& paper) {
    std::vector<std::string> pages;
    std::istringstream stream(paper);
    for (std::string page; std::getline(stream, page, '\f');) pages.push_back(page);
    return pages;
}

// The line break in front ties each text to the left margin, so its columns are checked as well;
// what follows it on the line is left open.
void expect_lines(const std::string& paper, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) EXPECT_THAT(paper, HasSubstr("\n" + line));
}

// The values of the spiralled curve were worked out apart from the system, by integrating its curvature.
TEST_F(Klhcop, EachAlignmentIsListedWithItsOwnEquationsAndCurves) {
    const std::string survey = print({1});
    // The second point, at 2973.919, lies beyond the equation and is listed as 3073.92. For the
    // curve of radius 100, Dc is twice the angle whose sine is 50 / 100, which is 60 degrees.
    expect_lines(survey, {"   1       11000.000       5000.000     2100.00   DL  40D00'00\"     1000.000",
                          "   2       11766.044       4357.212     3073.92   AR 220D00'00\"      500.000",
                          "         1               1500.00            1600.00", "PI #  2     I =  40D00'00\" R",
                          "          Dc = 60D00'00\"                           PI     12266.044       4357.212",
                          " Y =                Y =" + blanks(37) + "PT    3631.00"});
    // Both alignments are stored from the same road, so it is the survey listing itself that must
    // leave the superelevation out.
    EXPECT_THAT(survey, Not(HasSubstr("SUPERELEVATION")));

    // The end at 3930.998 passes both equations: 3000 becomes 1000, which gives 1930.998, and 1200
    // becomes 1300, which gives 2031.00.
    expect_lines(
        print({2}),
        {"   1       11000.000       5000.000     2000.00", "  EOP      12266.044       4857.212     2031.00",
         "           L =    308.51" + blanks(27) + "CC     10704.022       4197.918" + blanks(28) + "MSE =   6.0000 %",
         "Is =  7D09'43\"     Is = 10D44'35\"" + blanks(27) + "TS    1604.07" + blanks(37) + "BS    1554.07",
         " T =    395.93      T =    438.66" + blanks(77) + "ES    2442.58",
         // The heads stand over their columns.
         "          CURVE DATA                                        COORDINATES & STATIONS" + blanks(27) +
             "SUPERELEVATION",
         "                CIRCULAR                                   NORTHING        EASTING" + blanks(28) + "IN" +
             blanks(16) + "OUT",
         "     SPIRAL IN         SPIRAL OUT                                 STATION" + blanks(43) + "STATION"});

    set_units(workspace.state, false);
    // In these units Da is the angle over an arc of 10: 10 / 800 radians, or 0D42'58". Coordinates
    // have four decimals instead of three.
    expect_lines(print({2}), {"          Da =  0D42'58\"" + blanks(27) + "SC    10803.7617      4991.6760" +
                              blanks(20) + "X =   50.000      X =   60.000"});
}

TEST_F(Klhcop, SuperelevationOfOtherPIsIsNotListed) {
    // SUP still holds the values for the five points of the road; with the two points of NAG
    // present they must not be printed.
    workspace.put("NAG", "2\n0,0,0,0,0,f,AZ,0,0\n9,0,9,0,0,f,AZ,0,0");
    EXPECT_THAT(print({2}), Not(HasSubstr("MSE")));
}

TEST_F(Klhcop, TheLibrariesAndDesignElementsAreListedInEquatedStations) {
    // The grades are +2, -1 and +3 percent. The crest changes by 3 and needs 3 * 80 = 240, less
    // than its 300; the sag changes by 4 and needs 4 * 70 = 280, more than its 250, which the star
    // marks.
    workspace.put("DKV", "70,80");
    const std::string paper = print({3, 4, 5, 6, 7, 8});
    EXPECT_EQ(pages_of(paper).size(), 6U);
    expect_lines(
        paper, {blanks(58) + "BASED ON SURVEY ALIGNMENT", blanks(48) + "YES" + blanks(76) + " NO",
                "         2          2100.00         35.50" + blanks(47) + "2          3600.00         25.00",
                "         3       ----  UNRESTRICTED  ----",
                "    1      CLAY                 -15       STRIP      PARALLEL             1      PAVING" + blanks(22) +
                    "1      AS BUILT",
                "    2      ROCK                  20       NORMAL     ABSOLUTE", "     12" + blanks(19) + "WIDENED",
                "         2          1100.00           12\r\n" + blanks(53) + "NO",
                "       1      2000.00      120.00                   240              300  ",
                "       2      1100.00      109.00                   280              250 *", blanks(38) + "-1.0000",
                blanks(37) + "VERTICAL", blanks(94) + "2       ----  UNCONTROLLED  ----",
                blanks(94) + "3          1400.00        105.25"});

    // With the data files gone, all eight listings together must leave the paper untouched.
    workspace.restore({});
    EXPECT_EQ(print({1, 2, 3, 4, 5, 6, 7, 8}), "");
}

TEST_F(Klhcop, PagesHoldTheirLengthAndRepeatTheColumnHeads) {
    std::string locations = "50\n";
    for (int i = 1; i <= 50; ++i) locations += std::to_string(i * 10) + ",1,0\n";
    workspace.put("TLC", locations);

    // Of 30 lines the heads take 5 and the header 6, or on later pages 1: 9 or 12 zones of two lines remain.
    for (const auto& [length, page_count] : {std::pair{30, 6U}, {-30, 5U}}) {
        // A positive length repeats the full header on every page, so 50 zones at 9 a page take 6
        // pages. A negative one prints it on the first page only: 9 zones and then 12 a page take
        // 5.
        workspace.state.PAGELEN = length;
        const std::vector<std::string> pages = pages_of(print({6}));
        ASSERT_EQ(pages.size(), page_count);
        for (const std::string& page : pages) {
            EXPECT_LE(std::count(page.begin(), page.end(), '\n'), 30);
            EXPECT_THAT(page, HasSubstr("ZONE #"));
        }
        EXPECT_EQ(pages.back().find("OPERATOR") != std::string::npos, length > 0);
        EXPECT_THAT(pages.back(), HasSubstr("50           500.00"));
    }
}

TEST_F(Klhcop, F1EjectsThePageAndEnds) {
    // The interrupt comes during the first listing, so neither its beginning of project nor the
    // last listing may be on the paper, but the page is still ejected.
    const std::string paper = print({1, 8}, "interrupt F1");
    EXPECT_THAT(outcome.screen, HasSubstr("**** TERMINATED ****"));
    EXPECT_THAT(paper, testing::AllOf(Not(HasSubstr("BOP")), Not(HasSubstr("DITCH")), testing::EndsWith("\f")));
}

TEST_F(Klhcop, APrinterThatIsNotReadyIsReported) {
    // A folder in place of the printer file cannot be opened for writing. With nothing marked the
    // printer is not needed, and the first run goes straight to the menu.
    std::filesystem::create_directory(port());
    EXPECT_EQ(workspace.run(KLHCOP, "key ENTER").next, "KLMENU");
    EXPECT_EQ(workspace.run(KLHCOP, "key RIGHT SPACE ENTER\nexpect CHECK PRINTER STATUS\nkey SPACE").next, "KLMENU");
}

TEST_F(Klhcop, APrinterLinkedToNothingIsNotReady) {
    const std::string unplugged = workspace.root + "/lp0";
    // Opening such a link for writing would normally create the file it points to and look like
    // success, so the test also checks that no such file has appeared.
    std::filesystem::create_symlink(unplugged, port());
    EXPECT_EQ(workspace.run(KLHCOP, "key DOWN SPACE ENTER\nexpect CHECK PRINTER STATUS\nkey SPACE").next, "KLMENU");
    EXPECT_FALSE(std::filesystem::exists(unplugged));
}

}  // namespace
}  // namespace vorentis
