/*
 * Drives the menu with scripts of typed text and keys, whose expect lines name what the screen
 * must show, then checks what a run leaves behind: the program to start next, the state and the
 * files on disk. Each test makes its own Workspace, which carries state and files from one run to
 * the next. Where a test expects no program to start, next reads WAITING.
 */
#include "standins/klmenu/klmenu.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "lib/frame/state_file.h"
#include "platform/folder_lock.h"
#include "tests/support/faults.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

TEST(KLMENU, StartsWithoutAStateFileAndRemembersEachProject) {
    Workspace work;
    work.state = {};
    work.run_unframed(KLMENU, R"(expect NO PROJECT IS OPEN
type 1AM/1
key ENTER
expect LETTERS OR DIGITS
type M1
key ENTER
type Q:\ROADS
key ENTER
expect NO SUCH DRIVE
type \ROADS\NORTH
key ENTER
type METRIC ROAD
key ENTER
type ANN
key ENTER
type M
key ENTER
type AF1
key ENTER ENTER ENTER ENTER
type F
key ENTER
expect PROJECT F1, IN FEET)");
    work.disk.write(R"(C:\ROADS\NORTH\KLRDPM1.DAT)", "");

    // Emptying the state again forces the second run to find F1 on the disk, since work.state no
    // longer holds it.
    work.state = {};
    work.run_unframed(KLMENU, "expect PROJECT F1\ntype AM1\nkey ENTER ENTER ENTER ENTER\nexpect IN METRES");
    // M1 still has the folder, title and name typed in the first run, although F1 was opened in
    // between.
    EXPECT_EQ(work.disk.read(KLCOMVAR),
              R"(0,0,0,0,"M1",0,0,"METRIC ROAD","ANN","OK","C:\ROADS\NORTH\",60,1,0,0," M",3,"","#####.###",)"
              "\"######.###\",0,7,0,15,1\r\n");
}

TEST(KLMENU, HandsEachProgramItsFunction) {
    struct Case {
        const char* script;
        const char* program;
        int FUNCODE;
    };
    // One Workspace serves all the cases, so what one leaves in the state is there for the next.
    // PLOTTERID is read after the loop and shows the state after the last case.
    Workspace work;
    work.put("SDP", "");
    for (const Case& choice : {Case{"type 2B", "KLHORZ", 2},
                               {"type 2CS", "KLFDAT", 2},
                               {"type 2F", "KLLAYR", 2},
                               {"type 3I", "KLROFW", 3},
                               {"key RIGHT DOWN DOWN ENTER", "KLQUAN", 3},
                               {"type 5CS", "KLPRNT", -2},
                               {"type 6BD", "KLPLT3", 1},
                               {"type 1B\nkey ENTER\ntype 6\nkey ENTER ENTER\ntype 6BS", "KLPLT1", 2}}) {
        EXPECT_EQ(work.run_unframed(KLMENU, choice.script).next, choice.program);
        EXPECT_EQ(work.state.FUNCODE, choice.FUNCODE) << choice.script;
        EXPECT_EQ(work.state.TWOALIGN, 1);
    }
    EXPECT_EQ(work.state.PLOTTERID, 33700);
}

TEST(KLMENU, ReportsAFailingDiskItself) {
    Workspace work;
    work.disk.before_change = [] { throw Error(Fault::disk_full); };
    const Outcome outcome = work.run_unframed(KLMENU, "type 3C\nexpect ERROR NUMBER 61\nexpect MAIN MENU");
    EXPECT_EQ(outcome.next, "WAITING");
}

/// A start that finds a cut-off save, whose folder another program holds, waits for it; the user may leave the wait,
/// and the save is then completed later, when the folder is free, with nothing lost meanwhile.
TEST(KLMENU, SaysThatACutOffSaveWaitsForItsFolderWhenTheWaitIsLeft) {
    Workspace work;
    work.cut_off_a_swap_after_its_journal();
    FolderLock other_program;
    ASSERT_TRUE(other_program.claim(work.root + "/C/DATA"));

    work.run_unframed(
        KLMENU, "expect ANOTHER PROGRAM IS USING\nkey ESC\nexpect A CUT-OFF SAVE IS COMPLETED ONCE ITS FOLDER IS FREE");
    EXPECT_TRUE(std::filesystem::exists(work.root + "/.journal"));
    // Giving up the claim has to come before the reads, which then find the swap completed: RE1
    // holds two and RE2 one.
    other_program = FolderLock();
    work.disk.forget_journal();
    EXPECT_EQ(work.get("RE1"), "two");
    EXPECT_EQ(work.get("RE2"), "one");
}

TEST(KLMENU, SaysWhenAProgramIsNotThere) {
    Workspace work;
    work.disk.remove("KLTEMP.EXE");
    EXPECT_EQ(work.run_unframed(KLMENU, "type 3C\nexpect THE PROGRAM KLTEMP IS NOT PRESENT").next, "WAITING");
}

}  // namespace
}  // namespace vorentis
