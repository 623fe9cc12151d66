/*
 * Runs the built console program on a scratch root, where folder C is the hard disk and the link A
 * is the diskette in the drive. Installing takes two threads: one runs the console, the other
 * answers its prompts by changing the link, and two named pipes keep them in step. The tests then
 * compare the installed files, start the system from them, and try a repeated, a refused and a
 * failing installation.
 */
#include "programs/klinstal/klinstal.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <future>

#include "tests/support/host.h"

namespace vorentis {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void insert(const std::string& root, const std::string& size, int diskette) {
    // Removes the link and not the folder behind it; creating the new link would fail while the
    // old one exists.
    fs::remove(root + "/A");
    fs::create_directory_symlink(build_folder() + "/diskettes/" + size + "/DISK" + std::to_string(diskette),
                                 root + "/A");
}

ConsoleRun run_in(const std::string& root, const std::string& directory, const std::string& program,
                  const std::string& script) {
    write_host_file(root + ".keys", script);
    return run_command(
        {build_folder() + "/bin/vorentis", "--root", root, "--cd", directory, "--script", root + ".keys", program});
}

/// At each prompt the console saves its screen into two pipes, and so stands still while the diskette is changed.
void install(const std::string& root, const std::string& size, const std::vector<std::pair<int, int>>& asked_and_given,
             const std::string& last_screen = "expect SUCCESSFULLY INSTALLED") {
    const std::string prompt = root + ".prompt", ready = root + ".ready";
    // A second installation under the same root finds the pipes in place; the call then fails and
    // the old pipes serve again.
    mkfifo(prompt.c_str(), 0600);
    mkfifo(ready.c_str(), 0600);
    std::string script = "key ENTER\n";
    for (std::size_t change = 0; change < asked_and_given.size(); ++change) {
        // Opening a pipe to write waits for its reader. The console thus stops at the first pipe
        // until the prompt is read, and at the second until the new diskette is in; only then
        // comes the key.
        script += "screen " + prompt + "\nscreen " + ready + "\nkey SPACE\n";
    }
    insert(root, size, 1);
    // Must be a thread of its own at once: a deferred run would start at get(), after the loop had
    // waited for its first prompt in vain.
    auto run = std::async(std::launch::async, run_in, root, "A:\\", "KLINSTAL", script + last_screen);
    for (const auto& [asked, given] : asked_and_given) {
        EXPECT_THAT(read_host_file(prompt), HasSubstr("INSERT DISK #" + std::to_string(asked)));
        insert(root, size, given);
        read_host_file(ready);
    }
    EXPECT_EQ(run.get().status, 0);
}

TEST(KLINSTAL, EitherSetGivesASystemThatKLCOPYStarts) {
    const Workspace work;
    for (const std::string size : {"3.5", "5.25"}) {
        const std::string root = work.root + "/" + size;
        fs::create_directories(root);
        // Diskette 3 is given when 2 is asked for, so 2 must be asked for again.
        std::vector<std::pair<int, int>> changes{{2, 3}, {2, 2}, {3, 3}};
        if (size == "5.25") changes.insert(changes.end(), {{4, 4}, {5, 5}});
        install(root, size, changes);
        for (const auto& file : fs::directory_iterator(build_folder() + "/share/system")) {
            EXPECT_EQ(read_host_file(root + "/C/OZWL/" + file.path().filename().string()), read_host_file(file.path()));
        }

        fs::create_directories(root + "/C/ZHV/ZHVEXE");
        const ConsoleRun run =
            run_in(root, "C:\\OZWL", "KLCOPY", std::string("expect BRAM  LUNTHAVEN") + Workspace::leave_menu);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(fs::exists(root + "/C/ZHV/ZHVEXE/KLSECT.EXE"));
    }
}

TEST(KLINSTAL, KeepsTheLibrariesThatTheUserChanged) {
    const Workspace work;
    const std::string root = work.root + "/again";
    fs::create_directories(root);
    install(root, "3.5", {{2, 2}, {3, 3}});
    const std::string shipped = read_host_file(root + "/C/OZWL/KLTRNSFR.LIB");
    // One added line makes the library differ from the shipped one, which is what earns it a copy
    // as .OLD.
    const std::string users = shipped + "\"MINE\",\"SSSS,OOOO,LLLL\"\r\n";
    write_host_file(root + "/C/OZWL/KLTRNSFR.LIB", users);

    install(root, "3.5", {{2, 2}, {3, 3}},
            "expect SUCCESSFULLY INSTALLED\nexpect YOUR KLTRNSFR.LIB IS KEPT AS KLTRNSFR.OLD");
    EXPECT_EQ(read_host_file(root + "/C/OZWL/KLTRNSFR.OLD"), users);
    EXPECT_EQ(read_host_file(root + "/C/OZWL/KLTRNSFR.LIB"), shipped);
    // A library as shipped is no user's work, and does not replace the one kept.
    install(root, "3.5", {{2, 2}, {3, 3}});
    EXPECT_EQ(read_host_file(root + "/C/OZWL/KLTRNSFR.OLD"), users);
    EXPECT_FALSE(fs::exists(root + "/C/OZWL/KLLABELS.OLD"));
}

TEST(KLINSTAL, NeitherARefusalNorAFailedCopyEndsInSuccess) {
    Workspace work;
    insert(work.root, "3.5", 1);
    // With "/." the name of the key file falls inside the workspace instead of beside it.
    EXPECT_EQ(run_in(work.root + "/.", "A:\\", "KLINSTAL", "type N\nexpect INSTALLATION TERMINATED").status, 0);

    work.disk.write("KLCOPY.COM", "old starter");
    // A directory under the name of a file to be copied makes that copy fail.
    work.disk.make_directory("KLIDENT1.NUM");
    const ConsoleRun run =
        run_in(work.root + "/.", "A:\\", "KLINSTAL",
               "type Y\nexpect ERROR NUMBER 75    LINE\nexpect Strike a key to return to DOS\nkey SPACE");
    EXPECT_EQ(run.status, 2) << run.errors;
    // The earlier starter must survive under its .OLD name even though the installation broke off.
    EXPECT_EQ(work.disk.read("KLCOPY.OLD"), "old starter");
}

}  // namespace
}  // namespace vorentis
