/*
 * Runs the error program with a prepared state and scripted keys, and checks its screen, the
 * program that comes next, the exit status and the state file left behind. The first tests set the
 * error number themselves and run KLEROR directly. Later ones start another program on damaged
 * data, so that the error has to find its own way to the screen.
 */
#include "programs/kleror/kleror.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "lib/frame/state_file.h"
#include "tests/support/host.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::HasSubstr;

TEST(KLEROR, ShowsTheErrorInItsColumns) {
    Workspace work;
    work.state.ERRNUM = 53;
    work.state.ERRLINE = 1150;
    work.state.FUNCODE = 3;
    const Outcome outcome = work.run(KLEROR, "key F5");
    EXPECT_THAT(screen_row(outcome.screen, 19),
                HasSubstr("║" + blanks(16) + "ERROR NUMBER 53    LINE  1150    PROGRAM  3"));
    EXPECT_THAT(screen_row(outcome.screen, 21), HasSubstr("║" + blanks(30) + "(FILE NOT FOUND)"));
    EXPECT_EQ(outcome.next, "KLMENU");
}

TEST(KLEROR, NamesTheRightOfWayLineThatHasTooManyPoints) {
    Workspace work;
    work.state.ERRNUM = 92;
    work.state.FUNCODE = 23;
    const std::string screen = work.run(KLEROR, "key SPACE").screen;
    EXPECT_THAT(screen_row(screen, 21),
                HasSubstr("║" + blanks(7) + "(RIGHT LINE HAS MORE THAN 32767 POINTS -- FOLLOW FEWER CURVES)"));
}

TEST(KLEROR, ShowsItsOwnFailureOnceAndEnds) {
    Workspace work;
    // Without KLMENU.EXE the program cannot go on to the menu and fails itself. That second error
    // appears under PROGRAM 22, and the next key must end at DOS instead of bringing up a third.
    work.disk.remove("KLMENU.EXE");
    EXPECT_EQ(work.run(KLEROR, "key SPACE\nexpect PROGRAM 22\nkey SPACE").next, "DOS");
}

TEST(KLEROR, ChangesNoProjectFileAndSoWaitsForNone) {
    Workspace work;
    FolderLock another_program;
    // The claim on the data folder lasts to the end of the test, so KLMENU is reached only if
    // KLEROR does not wait for the folder.
    ASSERT_TRUE(another_program.claim(work.drives, R"(C:\DATA\)"));
    EXPECT_EQ(work.run(KLEROR, "key SPACE").next, "KLMENU");
}

TEST(KLEROR, StandsBetweenAFailingProgramAndTheMenu) {
    Workspace work;
    work.put("RDP", "damaged");
    const ConsoleRun run =
        work.run_console("KLMENU", std::string("type 2A\nexpect PROGRAM  3\nkey SPACE") + Workspace::leave_menu);
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(KLEROR, TellsAHostWhichProgramFailed) {
    Workspace work;
    work.put("RDP", "");
    // With RUNMODE 1 the same kind of failure no longer leads back to the menu with status 0: the
    // run ends with status 2 and exactly one line of error text.
    work.state.RUNMODE = 1;
    const ConsoleRun run = work.run_console("KLLAYR", "expect (INPUT PAST END)\nkey SPACE");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, testing::MatchesRegex("vorentis: ERROR NUMBER 62 [^\n]*\n"));
    TextReader reader(work.disk.read(KLCOMVAR));
    const COMVAR written = read_state(reader);
    EXPECT_EQ(written.ERRNUM, 62);
    EXPECT_EQ(written.FUNCODE, 3);
}

TEST(KLEROR, TellsAHostOfADamagedStateFile) {
    Workspace work;
    // FUNCODE is the sixth value, with five before it in start and eighteen after it in rest. The
    // first case therefore ends early and gives error 62; the second adds one more value, so that
    // only the text in sixth place is wrong, and gives error 5.
    const std::string start = R"(0,1,0,0,"H1",)";
    const std::string rest = R"(0,"ROAD","ANN","","C:\DATA\",60,1,0,0,"FT",2,"","#.##","#.##",1,7,0,15)";
    // Twenty-four values, and a text where FUNCODE belongs.
    for (const auto& [contents, error] :
         {std::pair{start + "3," + rest, 62}, {start + "\"LAYERS\"," + rest + ",1", 5}}) {
        work.disk.write(KLCOMVAR, contents + "\r\n");
        write_host_file(work.root + "/script.keys",
                        "expect M A L D O R E X\nexpect " + masked("ERROR NUMBER ##", error) + "\nkey SPACE\n");
        const ConsoleRun run = run_command(
            {build_folder() + "/bin/vorentis", "--root", work.root, "--script", work.root + "/script.keys", "KLLAYR"});
        EXPECT_EQ(run.status, 2) << run.errors;
        TextReader reader(work.disk.read(KLCOMVAR));
        const COMVAR written = read_state(reader);
        EXPECT_EQ(written.ERRNUM, error);
        // In the second case the file has a text here, so the 3 must come from the program that
        // was started. JOBCODE stands before the damage and has to survive it.
        EXPECT_EQ(written.FUNCODE, 3);
        EXPECT_EQ(written.RUNMODE, 1);
        EXPECT_EQ(written.JOBCODE, "H1");
    }
}

/// A save that a crash cut off, on a drive that is gone or with a journal that is damaged, is one error at the first
/// start, whichever program that is; the user then goes on with the project.
TEST(KLEROR, ShowsACutOffSaveThatCannotBeCompletedOnce) {
    struct Case {
        const char* journal;
        const char* program;
        const char* shown;
    };
    for (const Case& start : {Case{"W 0123456789abcdef D:\\PROJ\\KLRDPABC.DAT\n", "KLHORZ", "ERROR NUMBER 71"},
                              Case{"W 0123456789abcdef D:\\PROJ\\KLRDPABC.DAT\n", "KLMENU", "ERROR 71: A CUT-OFF"},
                              Case{"\x01\x02 garbage\n", "KLTEMP", "ERROR NUMBER 72"},
                              Case{"\x01\x02 garbage\n", "KLMENU", "ERROR 72: A CUT-OFF"}}) {
        Workspace work;
        // The link leads to a folder that does not exist, which makes D: a drive that is gone.
        std::filesystem::create_directory_symlink(work.root + "/unplugged", work.root + "/D");
        work.files.exists("RDP");  // the test's own look at the disk comes before the crash
        write_host_file(work.root + "/.journal", start.journal);
        // The menu shows the error on its own screen and takes the leaving keys at once; KLHORZ
        // and KLTEMP show an error screen that wants a SPACE first.
        const std::string first = std::string("expect ") + start.shown +
                                  (start.program == std::string("KLMENU") ? "" : "\nkey SPACE") + Workspace::leave_menu;
        const ConsoleRun run = work.run_console(start.program, first);
        EXPECT_EQ(run.status, 0) << start.program << ": " << run.errors;

        const std::string menu = work.root + "/menu.txt";
        const ConsoleRun next =
            work.run_console("KLMENU", "screen " + menu + "\nexpect PROJECT ABC" + Workspace::leave_menu);
        EXPECT_EQ(next.status, 0) << next.errors;
        EXPECT_THAT(read_host_file(menu), testing::Not(HasSubstr("ERROR"))) << start.program;
    }
}

}  // namespace
}  // namespace vorentis
