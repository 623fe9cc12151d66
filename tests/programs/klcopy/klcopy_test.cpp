/*
 * Runs KLCOPY in a scratch workspace and checks which program it hands over to, what state it
 * leaves and what it does to files that are already there. Each test prepares the disk first,
 * because the run itself decides from the files it finds.
 */
#include "programs/klcopy/klcopy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/host.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

TEST(KLCOPY, TakesTheHostsColoursOnlyFromAWholeSettingsFile) {
    Workspace work;
    work.block->locks.num_lock = true;
    work.disk.write("KLSTAT", "1,\"A\",2.5,B,3,14,1,10,1\r\n");
    EXPECT_EQ(work.run_unframed(KLCOPY).next, "KLMENU");
    EXPECT_EQ(work.state,
              (COMVAR{.CARRY3 = 3, .OKMARK = "COPY", .NUMLKPREF = 1, .FGCOLOR = 14, .BGCOLOR = 1, .HICOLOR = 10}));
    EXPECT_TRUE(work.block->locks.num_lock);

    // This file stops after seven of the nine fields. The 14 and the 1 are present, yet neither is
    // taken: the state keeps its defaults and the lock that was on is cleared.
    work.disk.write("KLSTAT", "1,\"A\",2.5,B,3,14,1\r\n");
    work.run_unframed(KLCOPY);
    EXPECT_EQ(work.state, (COMVAR{.CARRY3 = 3, .OKMARK = "COPY"}));
    EXPECT_FALSE(work.block->locks.num_lock);
}

TEST(KLCOPY, LeavesAnEngineAloneAndNeedsNoneButNeedsTheMenu) {
    Workspace work;
    work.disk.write(R"(C:\ZHV\ZHVEXE\KLSECT.EXE)", "theirs");
    work.run_unframed(KLCOPY);
    EXPECT_EQ(work.disk.read(R"(C:\ZHV\ZHVEXE\KLSECT.EXE)"), "theirs");

    std::filesystem::remove_all(work.root + "/C/ZHV");
    work.disk.remove("KLMENU.EXE");
    EXPECT_EQ(work.run_unframed(KLCOPY, "expect PROGRAM FILES NOT PRESENT").next, "DOS");
}

/// A host's start is the one start that tries a save that a crash cut off, so it says what became of it.
TEST(KLCOPY, SaysWhatBecameOfACutOffSave) {
    Workspace work;
    const std::string survey = work.root + "/C/DATA/KLRE1ABC.DAT";
    write_host_file(survey, "surveyed");
    // The journal must exist before the run, whose start reports it; the survey file must keep its
    // contents.
    write_host_file(work.root + "/.journal", "D 0123456789abcdef C:\\DATA\\KLRE1ABC.DAT\n");
    EXPECT_EQ(work.run_unframed(KLCOPY, "expect A CUT-OFF SAVE").next, "KLMENU");
    EXPECT_EQ(read_host_file(survey), "surveyed");
}

}  // namespace
}  // namespace vorentis
