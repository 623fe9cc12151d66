/*
 * Drives the section editor of KLFDAT with key scripts on a stored section and then reads the
 * result back from the files. Outlines are compared as offset/elevation pairs, with surface 1 the
 * ground, 2 the layer and 3 the design surface. A test that calls edit more than once builds on
 * what the earlier call stored.
 */
#include <gmock/gmock.h>

#include "programs/klfdat/klfdat.h"
#include "tests/support/surveyed_job.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// From -10 to 40 the ground is 100 - x / 10; many expected elevations below follow from this.
const Polyline ground{{-40, 102}, {-10, 101}, {0, 100}, {40, 96}};
const std::string overflow = "expect MAXIMUM ALLOWABLE NUMBER OF POINTS EXCEEDED\nkey SPACE\n";

/// One section with its ground, and as yet nothing on the layer (F2) or the design surface (Ctrl-F1).
class SectionEditor : public testing::Test {
protected:
    // The 10 is the most points a surface may have, on which the test of MNOP relies.
    SectionEditor() { store_survey(work, layered_project("P", {"GRADE"}, 10), {{1000, {ground}}}); }

    /// Opens the section, follows the script, and ends the edit and the program.
    Outcome edit(const std::string& script) { return work.run(KLFDAT, "key ENTER\n" + script + typing("EE")); }
    std::string stored(int surface) { return stored_outline(work, 0, surface); }

    std::vector<double> heights(int surface, std::size_t count) {
        const Project project = read_project(work.files);
        return SectionReader(work.files, project).heights(project.sections[0], surface, count);
    }

    Workspace work;
};

TEST_F(SectionEditor, RodReadingsCountFromAnInstrumentHeightThatCarriesOnUntilItIsChanged) {
    const Outcome outcome = edit(typing("A50,C101,1.25,-50,0.5,60,C0,94,E") + "key UP\nscreen table\n");
    EXPECT_EQ(stored(1), "-50/100.5 -40/102 -10/101 0/100 40/96 50/99.75 60/94");
    // The heights stand in the order of the offsets. The shots at -50 and 50 were read from the
    // instrument at 101, as 101 - 0.5 and 101 - 1.25; a 0 marks a shot given by its elevation,
    // like the one at 60 after C0.
    EXPECT_THAT(heights(1, 7), ElementsAre(101, 0, 0, 0, 0, 101, 0));
    const std::string& table = outcome.screens.at("table");
    EXPECT_THAT(screen_row(table, 5), HasSubstr("INST HT =     101.00"));
    EXPECT_THAT(screen_row(table, 15), HasSubstr("►  6     -50.00        0.50        100.50"));
}

TEST_F(SectionEditor, ChangingAShotKeepsWhatIsOnlyConfirmedToTheLastDigit) {
    edit(typing("A0,99,E"));
    const auto face = [&] {
        const Project project = read_project(work.files);
        return SectionReader(work.files, project).points(project.sections[0], 1)[3];
    };
    EXPECT_EQ(face(), (SectionPoint{0.002F, 99}));
    // The second shot at offset 0 was stored at 0.002, which two decimals on the screen cannot
    // show. The empty entries confirm the offset, and it must not be read back as 0.00 when only
    // the elevation changes.
    edit("key DOWN DOWN DOWN" + typing(",,98,"));
    EXPECT_EQ(face(), (SectionPoint{0.002F, 98}));
}

TEST_F(SectionEditor, AVerticalFaceOfThreeShotsEndsAtTheLastOneEntered) {
    edit("key F2" + typing("-40,95,0,95,0,93,0,90,40,90,E"));
    EXPECT_EQ(stored(2), "-40/95 0/95 0/93 0/90 40/90");
}

TEST_F(SectionEditor, ALayerStaysInsideAndUnderTheGroundAndTheGroundOverIt) {
    // At offset 0 the ground lies at 100, so 100.5 is refused for the layer; at 5 the layer lies
    // at 98, so 97 is refused for the ground. The accepted layer shot is carried level at 98 to
    // both sides until the ground, 100 - x / 10, comes down to it at 20, and from there it follows
    // the ground to 40/96.
    edit("key F2" + typing("41,") + "expect ↓" + typing("0,100.5,") +
         "expect THIS SHOT IS ABOVE THE OVERLYING SURFACE" + typing("98,E") + "key F1" + typing("A5,97,") +
         "expect THIS SHOT IS BELOW THE UNDERLYING SURFACE" + typing("99,E"));
    EXPECT_EQ(stored(2), "-40/98 0/98 20/98 40/96");
    EXPECT_EQ(stored(1), "-40/102 -10/101 0/100 5/99 40/96");
}

TEST_F(SectionEditor, ADepthFollowsTheGroundWhenItsShotIsMoved) {
    const Outcome outcome = edit("key F2" + typing("MDPE20,1.5,E,30,,") + "screen table\n");
    // The depth of 1.5 is what is kept: moved from 20 to 30, where the ground is at 97, the shot
    // goes to 95.5 instead of staying at 96.5.
    EXPECT_EQ(stored(2), "-40/100.5 -10/99.5 0/98.5 30/95.5 40/94.5");
    EXPECT_THAT(screen_row(outcome.screens.at("table"), 11), HasSubstr("►  4      30.00c       1.50         95.50"));
    // The modes are stored for each surface; only the second line, that of the layer, differs.
    EXPECT_EQ(work.get("MOD"), "1,-1,1,0,0\r\n1,-1,1,1,1\r\n1,-1,1,0,0\r\n");
}

TEST_F(SectionEditor, ADesignSurfaceIsPinnedByOffsetOnAnIntervalAndBySlope) {
    const std::string to_ground = "type P\nkey LEFT ENTER\n";
    edit("key CTRL-F1" + typing("-20,") + to_ground + typing("10,") + to_ground + typing("I20,104,E") + to_ground +
         typing("S50,") + "expect UNACCEPTABLE SLOPE\n" + to_ground + "type S\nkey RIGHT" + typing("-2,"));
    // 104 - (x - 20) / 2 = 100 - x / 10 at x = 35.
    EXPECT_EQ(stored(3), "-20/101.33 -10/101 0/100 10/99 20/104 35/96.5");
}

TEST_F(SectionEditor, AnEndShotThatLiesOnItsTargetIsNotPinnedAgain) {
    store_survey(work, layered_project("P", {"GRADE"}),
                 {{1000, {{{-20, 100}, {-10, 101}, {0, 102}, {10, 101}, {20, 100}}}}});
    const std::string pin_first_shot = "key HOME\ntype P\nkey LEFT ENTER\n" + typing("S-50,");
    // 102.3 - (-5 - x) / 2 = 101 + (x + 10) / 10 at x = -7; beyond that the line runs under the ground.
    edit("key CTRL-F1" + typing("-5,102.3,5,102.3,E") + pin_first_shot);
    EXPECT_EQ(stored(3), "-7/101.3 -5/102.3 5/102.3");
    // The first shot now lies on the ground itself. This contact does not count as a meeting
    // place, and farther out the line falls five times as steeply as the ground, so the slope is
    // refused and no double shot arises.
    edit("key CTRL-F1\n" + pin_first_shot + "expect UNACCEPTABLE SLOPE\n");
    EXPECT_EQ(stored(3), "-7/101.3 -5/102.3 5/102.3");
}

TEST_F(SectionEditor, APinBeyondTheWidthOfItsTargetIsRefused) {
    store_survey(work, layered_project("P", {"GRADE"}), {{1000, {ground, {{-10, 90}, {10, 90}}}}});
    edit("key CTRL-F1" + typing("20,P") + "key LEFT DOWN ENTER\nexpect UNACCEPTABLE CENTERLINE OFFSET" +
         typing("95,E"));
    EXPECT_EQ(stored(3), "20/95");
}

TEST_F(SectionEditor, ALayerCannotBePinnedToADesignSurface) {
    // The design surface lies at 90; that the layer ends up at 95 shows that the elevation was
    // typed and not taken from the pin.
    edit("key CTRL-F1" + typing("-40,90,40,90,E") + "key F2" + typing("0,P") + "key RIGHT ENTER" + typing("95,E"));
    EXPECT_EQ(stored(2), "-40/95 0/95 40/95");
}

TEST_F(SectionEditor, NothingIsCutSilentlyAtMNOP) {
    // The entry stops at the tenth point, before an eleventh is typed, and so does A.
    edit(typing("A41,96,42,96,43,96,44,96,45,96,46,96,") + overflow + typing("A") + overflow + "expect END EDIT\n");
    EXPECT_EQ(stored(1), "-40/102 -10/101 0/100 40/96 41/96 42/96 43/96 44/96 45/96 46/96");

    // The interval would add the eight ground points from -10 to 45 and the shot at 46, which with
    // the two shots present makes eleven. None of them may be stored, not even those that would
    // fit.
    edit("key CTRL-F1" + typing("-40,90,-39,90,46,P") + "key LEFT ENTER\ntype I\n" + overflow);
    EXPECT_EQ(stored(3), "-40/90 -39/90");

    // Ten shots fit, but not the two points that would bring them to the width of the ground.
    work.run(KLFDAT, "key F2" + typing(",1,90,2,90,3,90,4,90,5,90,6,90,7,90,8,90,9,90,10,90,") + overflow + "type E\n" +
                         overflow + "type E");
    EXPECT_EQ(stored(2), "1/90 2/90 3/90 4/90 5/90 6/90 7/90 8/90 9/90 10/90");
}

TEST_F(SectionEditor, DeletingTheLastShotFreesALayerButNeverTheGround) {
    edit("key CTRL-F1" + typing("0,95,E") + "key F1" + typing("DD,D") + "key DOWN" + typing("DYDDYDDYD") +
         "expect END EDIT\nkey CTRL-F1" + typing("DDYE"));
    // The ground keeps its last shot however often D is pressed, while the design surface loses
    // its only shot and gives its record back as free.
    EXPECT_EQ(stored(1), "-40/102");
    const Project project = read_project(work.files);
    EXPECT_FALSE(project.sections[0].has_data(3));
    EXPECT_THAT(project.free_records[2].freed, ElementsAre(1));
}

TEST_F(SectionEditor, TheGraphicFaceEditsTheSameShotsAndStaysOnForTheNextSection) {
    const Outcome outcome = work.run(KLFDAT, typing(",G") + "key RIGHT" + typing(",,100.75,Z") + "key PGUP" +
                                                 typing("E") + "screen panel" + typing("EA") + "key END" + typing("A") +
                                                 "expect FIRST SHOT WILL SET PLOTTING SCALES" + typing("EE"));
    EXPECT_THAT(screen_row(outcome.screens.at("panel"), 21), HasSubstr("STATION:    1000.00   CO =    -10.00"));
    EXPECT_THAT(screen_row(outcome.screens.at("panel"), 23), HasSubstr("EL =    100.75"));
    EXPECT_EQ(stored(1), "-40/102 -10/100.75 0/100 40/96");
    // The graphic face stays on from section to section, but the text screen must be back when the
    // program ends.
    EXPECT_EQ(work.block->screen.mode, VideoMode::text);
}

TEST_F(SectionEditor, ADiskThatIsNotReadyIsAskedForAndTriedAgain) {
    int changes = 0;
    // Only the second change to the disk fails. The count has moved on when SPACE asks for another
    // attempt, so that one succeeds.
    work.disk.before_change = [&] { require(++changes != 2, Fault::disk_not_ready); };
    work.run(KLFDAT, typing(",A50,95,EE") + "expect REPLACE DATA DISK IN LOGGED DRIVE" + typing(" E"));
    EXPECT_EQ(stored(1), "-40/102 -10/101 0/100 40/96 50/95");
}

}  // namespace
}  // namespace vorentis
