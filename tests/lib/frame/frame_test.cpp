/*
 * Runs short programs inside a Workspace and checks what the frame does around them: it reads and
 * writes the state file, claims the project folder, draws the title block and names the program
 * that comes next. Trouble on the way shows up as KLEROR with an error number in the state. A
 * replacement for flock lets one test refuse locks, and the paging of lists is checked apart from
 * any program.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <thread>

#include "lib/frame/paged_list.h"
#include "lib/frame/state_file.h"
#include "tests/support/workspace.h"

/// While set, the disk refuses to lock folders, as some network disks do.
bool locks_refused = false;

/// Stands in for the C library's flock, which the platform calls, in this test's process alone.
extern "C" int flock(int descriptor, int operation) {
    if (locks_refused) {
        errno = ENOLCK;
        return -1;
    }
    // RTLD_NEXT finds the definition that follows this one in the search order; calling flock by
    // name here would call this function again without end.
    static const auto library_flock = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return library_flock(descriptor, operation);
}

namespace vorentis {
namespace {

using testing::HasSubstr;

// It has no line end, so that a test can add a field or cut the line short.
const std::string host_state =
    R"(1,1,0,0,"H1",2,9,"HOST ROAD","ANN","OK","D:\",-60,10051,0,0," M",3,"","#####.###","######.###",1,2,1,14,2)";

void show_title(Frame& frame) {
    frame.TITLEBLK();
    frame.TITLEBOX("TEN LETTER");
    frame.keyboard.wait();
}

TEST(Frame, AHostRunReadsTheStateFileAndWritesItBack) {
    // The state is emptied first, so that the values checked below can come only from the file.
    Workspace work;
    work.state = {};
    work.disk.write(KLCOMVAR, host_state + ",\"SURVEY.TXT\"\r\n");
    std::string library;
    work.run_dialogue([&](Frame& frame) { library = frame.program_file("KLXS.DXF"); });
    EXPECT_EQ(library, R"(\MGW\MALDOREX\EXE\KLXS.DXF)");
    EXPECT_EQ(work.state.HICOLOR, 14);

    EXPECT_EQ(work.run({3, show_title}, "expect M A L D O R E X\nkey SPACE").next, "DOS");
    // The extra field, "SURVEY.TXT", is accepted on reading but is not written back.
    EXPECT_EQ(work.disk.read(KLCOMVAR), host_state + "\r\n");
}

TEST(Frame, ADamagedStateFileGoesToKLEROR) {
    Workspace work;
    work.state = {};
    // Thirty characters end at the quote that opens "ANN".
    work.disk.write(KLCOMVAR, host_state.substr(0, 30));
    EXPECT_EQ(work.run({3, show_title}).next, "KLEROR");
    EXPECT_EQ(work.state.ERRNUM, 62);
    EXPECT_EQ(work.state.FUNCODE, 3);
    // What was read before the damage says that a host is to hear of it.
    EXPECT_EQ(work.state.RUNMODE, 1);
    EXPECT_EQ(work.state.JOBCODE, "H1");
    // The line's only "OK" lies behind the cut, so this value was not read from the file.
    EXPECT_EQ(work.state.OKMARK, "OK");
}

TEST(Frame, WaitsForAnotherProgramThatHoldsTheProjectFiles) {
    Workspace work;
    FolderLock another_program;
    // The claim is held by this test itself. The first run gives up waiting at ESC; the second has
    // to go on without any key once the claim is dropped.
    ASSERT_TRUE(another_program.claim(work.drives, R"(C:\DATA\)"));
    const Outcome left = work.run({3, show_title}, "interrupt ESC");
    EXPECT_EQ(left.next, "KLEROR");
    EXPECT_EQ(work.state.ERRNUM, 75);
    EXPECT_THAT(screen_row(left.screen, 14), HasSubstr("ANOTHER PROGRAM IS USING THE PROJECT FILES IN"));
    EXPECT_THAT(screen_row(left.screen, 16), HasSubstr(R"(C:\DATA)"));

    std::thread letting_go([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Assigning an empty lock releases the folder while the second run is waiting for it.
        another_program = FolderLock();
    });
    EXPECT_EQ(work.run({3, show_title}, "expect OPERATOR\nkey SPACE").next, "KLMENU");
    letting_go.join();
}

TEST(Frame, SaysWhenTheDiskCannotLockTheProjectFiles) {
    Workspace work;
    work.put("RDP", "old");
    // The flag is global to the process, so it must be cleared right after the run, or later tests
    // could not claim their folders either.
    locks_refused = true;
    const Outcome refused = work.run({3, [](Frame& frame) { frame.disk.write(frame.files.path("RDP"), "new"); }},
                                     "expect CANNOT LOCK THEM FOR ONE PROGRAM AT A TIME.\nkey SPACE");
    locks_refused = false;
    EXPECT_THAT(screen_row(refused.screen, 16), HasSubstr(R"(C:\DATA)"));
    EXPECT_EQ(refused.next, "KLEROR");
    EXPECT_EQ(work.state.ERRNUM, 75);
    // The write in the program's body must not have reached the file.
    EXPECT_EQ(work.get("RDP"), "old");
}

TEST(Frame, TheTitleBlockCutsALongName) {
    Workspace work;
    // The row has room for 50 characters between "OPERATOR: " and "DATE:", so ten of the 60 are
    // dropped and the frame's right edge stays in place.
    work.state.OPERNAME = std::string(60, 'N');
    const Outcome outcome = work.run({3, show_title}, "key SPACE");
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_THAT(outcome.screen,
                testing::StartsWith(R"( ╔════════════════════════════╡ V O R E N T I S ╞═════════════════════════════╗
 ║                                     by                                     ║
 ║                            TALVORN CORPORATION                             ║
 ╠════════════════════════════════════════════════════════════════════════════╣
 ║ OPERATOR: NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNDATE: 03-14-25 ║
 ║ PROJECT:  TEST ROAD                                         TIME: 09:26:53 ║
 ╠════════════════════╤══════════════════════════════════╤════════════════════╣
 ║                    │            TEN LETTER            │                    ║
 ║                    └──────────────────────────────────┘                    ║
)"));
}

TEST(Frame, TheThirdTitleSetShowsItsByLineOnlyBelowTwo) {
    Workspace work;
    // The values lie on either side of the limit: -1 shows the line and 2 does not.
    for (const int selector : {-1, 2}) {
        work.state.CARRY3 = selector;
        const std::string screen = work.run({3, show_title}).screen;
        EXPECT_THAT(screen, HasSubstr("BRAM  LUNTHAVEN"));
        EXPECT_EQ(screen.find(" by ") != std::string::npos, selector < 2);
    }
}

TEST(ListPosition, PagesThrough25Entries) {
    struct Move {
        Key key;
        int current, row;
    };
    // The position is carried from move to move, so the order of the list matters. Ten entries
    // show at a time, on rows 5 to 23 in steps of two. Page down from 21 stops at the last entry,
    // 24, with entry 20 still on top: row 5 + 4 * 2 = 13. Page up from 14 would put the top at -5;
    // it is held at 0, so entry 4 also comes to row 13.
    ListPosition position;
    for (const Move& move : {Move{keys::up, 0, 5},
                             {keys::down, 1, 7},
                             {keys::page_down, 11, 7},
                             {keys::page_down, 21, 7},
                             {keys::page_down, 24, 13},
                             {keys::down, 24, 13},
                             {keys::home, 0, 5},
                             {keys::end, 24, 23},
                             {keys::page_up, 14, 23},
                             {keys::page_up, 4, 13},
                             {keys::page_up, 0, 5}}) {
        position.move(move.key, 25);
        EXPECT_EQ(position.current(), move.current);
        EXPECT_EQ(position.row_of(position.current()), move.row);
    }
}

}  // namespace
}  // namespace vorentis
