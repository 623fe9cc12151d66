#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "console/root.h"
#include "console/terminal_keys.h"
#include "platform/folder_lock.h"
#include "tests/probe/probe.h"
#include "tests/support/host.h"

namespace vorentis::console {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(Console, AScriptsEndGivesTheExitStatus) {
    struct Case {
        const char* script;
        int status;
        const char* errors;
    };
    ProbeWorkspace work;
    for (const Case& run : std::initializer_list<Case>{
             {"# keys\ntype a\nkey F10 CTRL-F1 ALT-F10 CTRL-PGUP\nexpect KEYS: 65-68-94-113-132.\ntype PQ", 0, ""},
             {"type L\ninterrupt F1\ntype AL\nexpect KEYS:-59 65 0.\ntype Q", 0, ""},
             {"interrupt F1\ntype AL\nexpect KEYS: 65-59.\ntype SQ", 0, ""},
             {"expect NOTHING", 1, "vorentis: script line 1: expected \"NOTHING\"\nKEYS:.\n*"},
             {"key F11", 2, "vorentis: script line 1: no key is called F11\n"},
             {"type A", 3, "[^\n]*\nKEYS: 65.\n*"},
             {"type Q\n\ntype A", 4, "vorentis: script line 3: [^\n]*\n"},
             {"type K\nexpect ERROR NUMBER 51    LINE     0    PROGRAM 99\nkey SPACE ESC\ntype Y", 0, ""},
         }) {
        const ConsoleRun result = work.run_console("PROBE", run.script);
        EXPECT_EQ(result.status, run.status) << run.script;
        EXPECT_THAT(result.errors, MatchesRegex(run.errors));
    }
}

TEST(Console, SavesScreensAndPictures) {
    ProbeWorkspace work;
    const ConsoleRun run = work.run_console(
        "PROBE", "screen /dev/stdout\ntype A\nscreen /dev/stdout\npicture " + work.root + "/p.bmp\ntype Q");
    EXPECT_EQ(run.output, "KEYS:." + std::string(25, '\n') + "KEYS: 65." + std::string(25, '\n'));
    const std::string picture = read_host_file(work.root + "/p.bmp");
    EXPECT_EQ(picture.size(), 54 + 3 * 640 * 350);
    // Rows are stored from the bottom, so the only grey is in the last 14.
    EXPECT_GT(picture.find("\xAA\xAA\xAA"), 54 + 3 * 640 * 336);
    EXPECT_NE(picture.find("\xAA\xAA\xAA"), std::string::npos);
}

TEST(Console, SaysInOneLineWhyARunCannotStart) {
    Workspace work;
    const std::string bin = build_folder() + "/bin/";
    const auto complaint = [&](const std::string& command, std::vector<std::string> options) {
        options.insert(options.begin(),
                       {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", bin + command, "--root", work.root});
        const ConsoleRun run = run_command(options);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.errors, MatchesRegex("[^\n]*\n"));
        return run.errors;
    };
    EXPECT_THAT(complaint("vorentis", {}), HasSubstr("no display"));
    EXPECT_THAT(complaint("vorentis", {"--script"}), HasSubstr("usage"));
    EXPECT_THAT(complaint("vorentis", {"--script", "/dev/null", "NONE"}), HasSubstr("no program NONE"));
    EXPECT_THAT(complaint("vorentis", {"--script", "/dev/null", "--cd", "B:\\"}), HasSubstr("no directory"));
    EXPECT_THAT(complaint("kleror", {"--script", "/dev/null"}), HasSubstr("no state file"));
    EXPECT_THAT(complaint("vorentis", {"--script", "/dev/zero"}), HasSubstr("cannot read the script"));
    const Descriptor first_console = claim_root(work.root);
    EXPECT_THAT(complaint("vorentis", {"--script", "/dev/null"}), HasSubstr("another console"));
}

/// Waits until a host file holds a text; false after ten seconds.
bool eventually_holds(const std::string& path, const std::string& text) {
    for (int tries = 0; tries < 1000; ++tries) {
        if (read_host_file(path) == text) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

/// The probe starts half a second's work without a look at the keyboard, as a long save is.
RunningCommand busy_probe(const ProbeWorkspace& work) {
    write_host_file(work.root + "/busy.keys", "type B\ntype Q\n");
    return RunningCommand({work.console, "--root", work.root, "--script", work.root + "/busy.keys", "PROBE"});
}

TEST(Console, EndsItsProgramBeforeItselfOnASignal) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        const ProbeWorkspace work;
        RunningCommand console = busy_probe(work);
        ASSERT_TRUE(eventually_holds(work.root + "/C/OZWL/BUSY", "STARTED"));
        kill(console.process(), signal);
        const ConsoleRun run = console.finish();
        EXPECT_EQ(run.status, 3) << signal;
        EXPECT_THAT(run.errors, HasSubstr("stopped by a signal"));
        EXPECT_EQ(read_host_file(work.root + "/C/OZWL/BUSY"), "DONE") << "the program outlived its console";
    }
}

TEST(Console, AProgramWaitsForAnotherConsolesProgramOnTheSameData) {
    const ProbeWorkspace first;
    ProbeWorkspace second;
    second.link_data_folder_to(first);
    RunningCommand busy = busy_probe(first);
    ASSERT_TRUE(eventually_holds(first.root + "/C/OZWL/BUSY", "STARTED"));
    EXPECT_EQ(second.run_console("PROBE", "type Q").status, 0);
    EXPECT_EQ(read_host_file(first.root + "/C/OZWL/BUSY"), "DONE") << "two programs used one data folder at once";
    EXPECT_EQ(busy.finish().status, 0);
}

/// Runs the console while another program holds the data folder, for at most 3 s: a run that cannot leave the wait
/// for the folder goes on once it is let go.
ConsoleRun while_another_program_holds_the_data(const ProbeWorkspace& work, const std::function<ConsoleRun()>& run) {
    FolderLock another_program;
    EXPECT_TRUE(another_program.claim(work.root + "/C/DATA"));
    std::promise<void> ended;
    std::thread letting_go([&, end = ended.get_future()] {
        end.wait_for(std::chrono::seconds(3));
        another_program = FolderLock();
    });
    const ConsoleRun result = run();
    ended.set_value();
    letting_go.join();
    return result;
}

// The wait for another program's data folder is a screen like any other: a script sees it, and leaves it with Esc.
TEST(Console, AScriptSeesTheWaitForTheDataFolderAndLeavesIt) {
    for (const char* leaving : {"expect ANOTHER PROGRAM IS USING\nkey ESC\n", "key ESC\n"}) {
        ProbeWorkspace work;
        // A wait that the script cannot reach ends only when the folder is let go, and then the probe gets the Esc.
        const ConsoleRun run = while_another_program_holds_the_data(work, [&] {
            return work.run_console("PROBE",
                                    leaving + std::string("expect ERROR NUMBER 75\nkey SPACE") + Workspace::leave_menu);
        });
        EXPECT_EQ(run.status, 0) << leaving << run.errors;
    }
}

// A script without a key to come cannot leave the wait, so it has run out there, as at any other wait.
TEST(Console, AScriptThatRunsOutAtTheWaitForTheDataFolderEndsThere) {
    for (const char* script : {"", "expect ANOTHER PROGRAM IS USING\nscreen /dev/null\n"}) {
        ProbeWorkspace work;
        const ConsoleRun run =
            while_another_program_holds_the_data(work, [&] { return work.run_console("PROBE", script); });
        EXPECT_EQ(run.status, 3) << script;
        EXPECT_THAT(run.errors, HasSubstr("ran out")) << script;
        EXPECT_THAT(run.errors, HasSubstr("ANOTHER PROGRAM IS USING")) << script;
    }
}

TEST(TerminalKeys, DecodesTheCommonTerminalsAndWaitsForTheRestOfASequence) {
    std::string input = "a\x7F\033OP\033[[B\033[15^\033\033[21~\033[200~\033x\033[1;";
    EXPECT_THAT(take_keys(input, true, false), ElementsAre('a', keys::backspace, keys::extended(59), keys::extended(60),
                                                           keys::extended(98), keys::extended(113), keys::escape, 'x'));
    input += "5S\033";
    EXPECT_THAT(take_keys(input, true, false), ElementsAre(keys::extended(97)));
    EXPECT_THAT(take_keys(input, false, false), ElementsAre(keys::escape));
}

TEST(TerminalKeys, TheKeypadFollowsTheProgramsNumLock) {
    const std::string keypad = "\033Ox\033Oq\033Ou\033On\033Ok\033OM";
    std::string input = keypad;
    EXPECT_THAT(take_keys(input, true, false),
                ElementsAre(keys::up, keys::end, keys::extended(76), keys::del, '+', keys::enter));
    input = keypad;
    EXPECT_THAT(take_keys(input, true, true), ElementsAre('8', '1', '5', '.', '+', keys::enter));
}

/// Runs one of the shell scripts beside this file, which press real keys.
void expect_success(const std::string& script) {
    const ProbeWorkspace work;
    const ConsoleRun run = run_command({"bash", source_folder() + "/tests/console/" + script, work.console, work.root});
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
}

TEST(Console, InATerminal) { expect_success("terminal.sh"); }
TEST(Console, InAWindow) { expect_success("window.sh"); }

}  // namespace
}  // namespace vorentis::console
