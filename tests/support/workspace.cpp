/*
 * Gives each test a root folder of its own and runs programs in it, in-process or as real
 * executables. The in-process runs all pass through run_unframed, which hands the state over in
 * the shared block, plays the script through a TestConsole, turns the way the program ended into
 * an Outcome and takes the state back. On top of this, fail_each_change repeats a step with one
 * disk change refused at a time and compares the data files with those from before and after a
 * sound run.
 */
#include "tests/support/workspace.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "console/failure.h"
#include "console/root.h"
#include "console/script.h"
#include "lib/frame/state_file.h"
#include "tests/support/host.h"

namespace vorentis {
namespace {

namespace fs = std::filesystem;

/// Tests run in memory where they can; the benchmarks name a real disk in TMPDIR.
std::string new_root() {
    const bool in_memory = std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm");
    std::string name = (in_memory ? fs::path("/dev/shm") : fs::temp_directory_path()) / "vorentis-XXXXXX";
    // mkdtemp replaces the six X's in place, so `name` then holds the folder that was really made.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    return name;
}

// A script console that notes tones and screens in the Outcome and can act as a window being
// closed. It keeps a reference to the Outcome, which must outlive it.
class TestConsole : public console::Script {
public:
    TestConsole(const std::string& script, SharedBlock& block, Outcome& outcome)
        : Script(script, block), outcome_(outcome) {}

    /// Asked at each wait, look and pause; once closed, the window stays closed.
    std::function<bool()> window_closes;

    Key wait_for_key() override {
        hang_up_if_closed();
        try {
            return Script::wait_for_key();
        } catch (const console::Failure& failure) {
            // A script that has run out is reported as a hang-up, which run_unframed turns into
            // "WAITING"; other failures, such as an unmet `expect`, go on to the test.
            if (failure.status == console::Status::closed) throw HangUp{};
            throw;
        }
    }

    std::optional<Key> look_for_key() override {
        hang_up_if_closed();
        return Script::look_for_key();
    }

    std::optional<Key> wait_for_answer(Key answer, std::chrono::milliseconds time) override {
        hang_up_if_closed();
        return Script::wait_for_answer(answer, time);
    }

    void pause(std::chrono::milliseconds time) override {
        hang_up_if_closed();
        Script::pause(time);
    }

    void tone(int hertz, std::chrono::milliseconds) override { outcome_.tones.push_back(hertz); }
    bool open_shell(const std::string&) override { return false; }
    // A fixed clock keeps dates and times in the programs' output the same on every run.
    TimeOfDay now() override { return {2025, 3, 14, 9, 26, 53, 0}; }

    /// No later program will wait for a key, so closing `expect` and `screen` lines see the last screen.
    void finish() override {
        if (closed_) return;
        run_to_next_key();
        Script::finish();
    }

private:
    void hang_up_if_closed() {
        // Once closed_ is set, window_closes is not asked again.
        closed_ = closed_ || (window_closes && window_closes());
        if (closed_) throw HangUp{};
    }

    void save(const std::string& name, const std::string& contents) override {
        if (name.find('/') == std::string::npos) {
            outcome_.screens[name] = contents;
        } else {
            Script::save(name, contents);
        }
    }

    Outcome& outcome_;
    bool closed_ = false;
};

// Names with different contents or present on one side only, each after a blank: {A: 1, B: 2}
// against {B: 3} gives " A B".
std::string differing_names(const FileContents& one, const FileContents& other) {
    std::string names;
    FileContents both = one;
    both.insert(other.begin(), other.end());
    for (const auto& [name, contents] : both) {
        if (!one.contains(name) || !other.contains(name) || one.at(name) != other.at(name)) names += " " + name;
    }
    return names;
}

}  // namespace

// The members are initialised in the order of their declaration, which matters here: drives needs
// root and block, disk needs drives, and files needs disk and state.
Workspace::Workspace()
    : root(new_root()),
      block(std::make_unique<SharedBlock>()),
      drives(root, block->directories),
      disk(drives),
      files(disk, state) {
    block->root.set(root);
    fs::create_directories(root + "/C/DATA");
    console::lay_out_system(drives);
    drives.change_directory(console::system_directory);

    state = {.JOBCODE = "ABC",
             .FUNCODE = 1,
             .PROJTITLE = "TEST ROAD",
             .OPERNAME = "TESTER",
             .OKMARK = "OK",
             .DATADIR = R"(C:\DATA\)",
             .PAGELEN = 60};
    set_units(state, true);
}

Workspace::~Workspace() {
    // The error code keeps a failed removal from throwing out of the destructor. A data folder
    // that is a link loses only the link, not the other workspace's files.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

Outcome Workspace::run(const Program& program, const std::string& script) {
    return run_unframed([&](Machine& machine) { run_framed(machine, program); }, script);
}

Outcome Workspace::run_dialogue(const std::function<void(Frame&)>& dialogue, const std::string& script) {
    const auto body = [&](Machine& machine) {
        Frame frame(machine, 0);
        frame.LOADSTATE();
        dialogue(frame);
    };
    return run_unframed(body, script);
}

Outcome Workspace::run_unframed(const std::function<void(Machine&)>& body, const std::string& script) {
    // "RETURNED" stands unless one of the exceptions caught below replaces it.
    Outcome outcome{.next = "RETURNED"};
    TestConsole console(script, *block, outcome);
    console.window_closes = window_closes;
    block->store_state(state);
    Machine machine(*block, console);
    // The machine has a disk of its own, so the test's hook must be handed to it before the body
    // runs.
    machine.disk.before_change = disk.before_change;
    try {
        body(machine);
    } catch (const ProgramEnd& end) {
        // Only the part after the last backslash is kept. Without a backslash, rfind gives npos,
        // and npos + 1 is 0, so the whole name stays.
        outcome.next = end.next.empty() ? "DOS" : end.next.substr(end.next.rfind('\\') + 1);
    } catch (const HangUp&) {
        outcome.next = "WAITING";
    }
    state = machine.state;
    outcome.screen = block->screen.as_text();
    disk.forget_journal();

    // After an error the rest of the script is moot: the test learns of it from the outcome.
    if (outcome.next == "KLEROR") return outcome;
    try {
        console.finish();
    } catch (const console::Failure& failure) {
        // The place where the program went and its last screen are added, since the script's
        // failure alone would not show them.
        throw std::runtime_error(failure.what() + ("\nThe program went on to " + outcome.next + "\n" + outcome.screen));
    }
    return outcome;
}

ConsoleRun Workspace::run_console(const std::string& program, const std::string& script,
                                  const std::string& after_state) {
    // The executables read their state from this file, so it is written before they start. `state`
    // itself is not updated afterwards.
    disk.write(KLCOMVAR, state_line(state) + after_state);
    write_host_file(root + "/script.keys", script);
    return run_command({build_folder() + "/bin/vorentis", "--root", root, "--script", root + "/script.keys", program});
}

int Workspace::fail_each_change(const std::function<Outcome()>& step) {
    const COMVAR state_before = state;
    const FileContents before = data_files();
    // The first run, with nothing failing, gives the files that a completed step must leave.
    if (step().next == "KLEROR") throw std::runtime_error("the step fails even on a sound disk");
    const FileContents after = data_files();

    for (int failing = 1;; ++failing) {
        state = state_before;
        restore(before);
        int changes = 0;
        // Counts the changes of this round and refuses only number `failing`; those after it go
        // through.
        disk.before_change = [&] { require(++changes != failing, Fault::disk_full); };
        const Outcome outcome = step();
        // Cleared before data_files() below, which may complete an interrupted commit and so
        // change the disk itself.
        disk.before_change = nullptr;
        // The step made fewer changes than the one due to fail, so none was refused. With 3
        // changes, rounds 1 to 3 each fail one, and round 4 counts 3 and returns 3.
        if (changes < failing) return failing - 1;

        const std::string which = "with change " + std::to_string(failing) + " failing, ";
        if (outcome.next != "KLEROR") throw std::runtime_error(which + "the step went on to " + outcome.next);
        const FileContents left = data_files();
        // The old set or the new set is accepted, but no mixture of the two.
        if (left != before && left != after) {
            throw std::runtime_error(which + "these differ from the old files:" + differing_names(left, before) +
                                     "; and these from the new:" + differing_names(left, after));
        }
    }
}

void Workspace::link_data_folder_to(const Workspace& other) const {
    // The link takes the folder's own name, so the folder and its files must go first.
    std::filesystem::remove_all(root + "/C/DATA");
    std::filesystem::create_directory_symlink(other.root + "/C/DATA", root + "/C/DATA");
}

void Workspace::cut_off_a_swap_after_its_journal() {
    restore({{"KLRE1ABC.DAT", "one"}, {"KLRE2ABC.DAT", "two"}});
    disk.before_change = [this] {
        // Changes pass until the journal exists; the next one fails, which leaves the journal
        // written and the swap not completed.
        if (std::filesystem::exists(root + "/.journal")) throw Error(Fault::device_io);
    };
    try {
        Transaction save(disk);
        save.copy(R"(C:\DATA\KLRE1ABC.DAT)", R"(C:\DATA\KLRE2ABC.DAT)");
        save.copy(R"(C:\DATA\KLRE2ABC.DAT)", R"(C:\DATA\KLRE1ABC.DAT)");
        save.commit();
    } catch (const Error& error) {
        disk.before_change = nullptr;
        if (error.number() == 57) return;
        throw;
    }
    // Reached only when the commit got through without being stopped.
    disk.before_change = nullptr;
    throw std::runtime_error("the save was not cut off after its journal");
}

FileContents Workspace::data_files() {
    files.exists("RDP");  // completes an interrupted commit, as the next program would
    FileContents contents;
    for (const auto& entry : fs::directory_iterator(drives.host_path(state.DATADIR))) {
        if (entry.is_regular_file()) contents[entry.path().filename()] = read_host_file(entry.path());
    }
    return contents;
}

void Workspace::restore(const FileContents& contents) {
    const fs::path folder = drives.host_path(state.DATADIR);
    // All present files go first, so those that a step has added do not survive. Calling
    // data_files() also completes a pending commit before the old contents are written, not after.
    for (const auto& [name, old_contents] : data_files()) fs::remove(folder / name);
    for (const auto& [name, bytes] : contents) write_host_file(folder / name, bytes);
}

// A device is a file of that name in the root; one that was never written to gives an empty
// string.
std::string Workspace::device_output(const std::string& device) const { return read_host_file(root + "/" + device); }

std::string screen_row(const std::string& screen, int row) {
    std::istringstream lines(screen);
    std::string line;
    while (row-- > 0) std::getline(lines, line);
    return line;
}

}  // namespace vorentis
