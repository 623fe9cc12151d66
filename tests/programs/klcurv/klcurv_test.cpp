/*
 * Drives the profile editor with scripted keys and compares the stored VPI and DKV files and the
 * captured screens with lengths worked out by hand. A required curve length is the change of grade
 * in percent times K, with the sag K first in DKV and the crest K second. Most tests go through
 * the fixture, which is a workspace itself, so that they can store files, run the program and read
 * the results directly.
 */
#include "programs/klcurv/klcurv.h"

#include <gmock/gmock.h>

#include "lib/design/element_files.h"
#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class ProfileEditor : public testing::Test, protected Workspace {
protected:
    /// Runs the editor on a stored profile, past the two K fields.
    Outcome edit(const std::string& vpis, const std::string& script) {
        // Both files must be stored before the run. The leading commas of the script then leave K
        // at 20 and 30, and the caller's script starts at the list of VPIs.
        put("VPI", vpis);
        put("DKV", "20,30\r\n");
        return run(KLCURV, typing(",,") + script);
    }

    const std::string crest = "3\r\n0,100,0\r\n1000,120,400\r\n2000,110,0\r\n";
};

TEST_F(ProfileEditor, AppendedCurvesGetTheirRequiredLengths) {
    const Outcome outcome =
        run(KLCURV, typing(",20,,30,A0,100,,1000,,120,2000,110,2500,120,E") + "screen list" + typing("E"));
    // The grades are +2, -1 and +2 percent. The crest at 1000 changes by 3 and gets 3 x 30 = 90;
    // the sag at 2000 also changes by 3 and gets 3 x 20 = 60.
    EXPECT_EQ(get("VPI"), "4\r\n0,100,0\r\n1000,120,90\r\n2000,110,60\r\n2500,120,0\r\n");
    EXPECT_EQ(get("DKV"), "20,30\r\n");
    const std::string& screen = outcome.screens.at("list");
    EXPECT_THAT(screen_row(screen, 7), ContainsRegex(" 1 +1000.00 +120.00 +90 +90 +║"));
    EXPECT_THAT(screen_row(screen, 8), HasSubstr(" -1.0000"));
    EXPECT_THAT(screen_row(screen, 11), ContainsRegex("EOP +2500.00 +120.00 +║"));
}

TEST_F(ProfileEditor, InsertsWithTheRequiredLengthOfferedOrTakesTheInsertionBack) {
    edit(crest, "type A\nkey DOWN" + typing("AE") + "type A\nkey DOWN" + typing("A1500,105,,E"));
    // From -3 % to +1 % in a sag of K = 20.
    EXPECT_EQ(get("VPI"), "4\r\n0,100,0\r\n1000,120,400\r\n1500,105,80\r\n2000,110,0\r\n");
}

TEST_F(ProfileEditor, RefusesToEndWhileDesignCurvesOverlap) {
    // The curves reach 1000.1 + 200 = 1200.1 and back to 1250.1 - 150 = 1100.1, so they overlap by
    // 100. A second length of 100 makes them meet at 1200.1 exactly, which must not count as an
    // overlap, whatever the rounding of the fractions.
    const Outcome outcome = edit("4\r\n0,100,0\r\n1000.1,120,400\r\n1250.1,110,300\r\n2000,110,0\r\n",
                                 "screen overlap\ntype E\nexpect YOU MAY NOT END WHILE DESIGN CURVE LENGTHS OVERLAP\n"
                                 "key DOWN DOWN" +
                                     typing(",,,100,") + "screen touching" + typing("E"));
    EXPECT_THAT(screen_row(outcome.screens.at("overlap"), 8), ContainsRegex("-4.0000 {22}OVERLAP"));
    EXPECT_THAT(outcome.screens.at("touching"), Not(HasSubstr("OVERLAP")));
    EXPECT_EQ(read_profile(files).at(2).curve_length, 100);
}

TEST_F(ProfileEditor, ANewKValueMarksShortAndCrowdedCurvesWithoutBlockingTheEnd) {
    put("VPI", crest);
    put("DKV", "20,30\r\n");
    // A crest K of 700 requires 3 x 700 = 2100, more than the stored 400, hence the star. Half of
    // it, 1050, would reach back past the start 1000 away, hence the overlap. The stored lengths
    // still fit, so the editor may end.
    const Outcome outcome = run(KLCURV, typing(",700,") + "screen list\ntype E");
    EXPECT_THAT(screen_row(outcome.screens.at("list"), 7), ContainsRegex("2100 +400 \\*"));
    EXPECT_THAT(screen_row(outcome.screens.at("list"), 6), ContainsRegex("2.0000 {5}OVERLAP"));
    EXPECT_EQ(get("DKV"), "20,700\r\n");
}

TEST_F(ProfileEditor, AChangedSagValueShowsItsRequiredLengthBeforeTheCrestValueIsAsked) {
    put("VPI", "3\r\n0,110,0\r\n1000,100,300\r\n2000,120,0\r\n");
    put("DKV", "20,30\r\n");
    // From -1 % to +2 %: 3 times K(sag).
    const Outcome outcome = run(KLCURV, "screen offered\n" + typing("50,") + "screen sag\n" + typing(",E"));
    EXPECT_THAT(screen_row(outcome.screens.at("sag"), 7), ContainsRegex(" 150 +300 +║"));
    // The K values are asked with the list marked at its first VPI, as it is when they have been answered.
    for (const char* asked : {"offered", "sag"})
        EXPECT_THAT(screen_row(outcome.screens.at(asked), 5), HasSubstr("►BOP"));
    EXPECT_EQ(get("DKV"), "50,30\r\n");
}

TEST_F(ProfileEditor, TheMarkStaysOnItsVpiWhileTheWholeProfileIsOfferedForDeletion) {
    const Outcome outcome = edit("2\r\n0,100,0\r\n1000,120,0\r\n", "key DOWN\ntype D\nscreen asked\ntype NE");
    EXPECT_THAT(screen_row(outcome.screens.at("asked"), 7), testing::HasSubstr("►EOP"));
    EXPECT_THAT(screen_row(outcome.screens.at("asked"), 25), HasSubstr("DELETE (Y/N)"));
}

TEST_F(ProfileEditor, AVerticalGradeTakesNoCurve) {
    edit(crest, "key DOWN" + typing(",2000,,") + "expect VERTICAL\ntype E");
    // The middle VPI now shares station 2000 with the last one, so no grade can be worked out
    // between them and its curve of 400 drops to 0.
    EXPECT_EQ(get("VPI"), "3\r\n0,100,0\r\n2000,120,0\r\n2000,110,0\r\n");
}

TEST_F(ProfileEditor, AnUnchangedStationInAnOverlapIsNotAskedAboutAgain) {
    // Stations 850 to 950 occur twice with this equation. The VPI at 1000 shows as 1000 - 950 +
    // 850 = 900, which alone could also mean the place before the equation; left unchanged, it
    // must stay at 1000.
    put("DEQ", "1\r\n950,850\r\n");
    edit(crest, "key DOWN\nexpect 900.00" + typing(",,121,,E"));
    EXPECT_EQ(read_profile(files).at(1), (VPIREC{1000, 121, 400}));
}

TEST_F(ProfileEditor, NeverLeavesASingleVpi) {
    edit(crest, typing("DD,DDYE"));
    // The VPI at 1000 has become the first of the profile, where no grade comes in, so its curve
    // of 400 is gone.
    EXPECT_EQ(get("VPI"), "2\r\n1000,120,0\r\n2000,110,0\r\n");
    run(KLCURV, typing(",,DYA0,100,EE"));
    EXPECT_TRUE(data_files().empty());
}

TEST_F(ProfileEditor, WithoutKValuesAsksForThemAndKeepsTheProfile) {
    put("VPI", crest);
    EXPECT_EQ(run(KLCURV, "type E").next, "KLMENU");
    EXPECT_FALSE(files.exists("DKV"));
    EXPECT_GT(fail_each_change([&] { return run(KLCURV, typing("5,6,E")); }), 0);
    EXPECT_EQ(get("VPI"), crest);
    EXPECT_EQ(get("DKV"), "5,6\r\n");
}

}  // namespace
}  // namespace vorentis
