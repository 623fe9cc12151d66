#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib/frame/frame.h"
#include "platform/shared_block.h"

namespace vorentis {

/// How a program that ran in-process ended.
struct Outcome {
    /// The program it chained ("KLMENU", "KLEROR", "KLCOOR", ...), "DOS", or "WAITING" when the script ran out
    /// while it waited for a key, which it meets as a closed window.
    std::string next;
    /// The screen at the end, in UTF-8.
    std::string screen;
    /// What each `screen NAME` of the script saw, for a NAME without a slash; others are saved as files.
    std::map<std::string, std::string> screens;
    std::vector<int> tones;
};

/// How a run of the real executables ended.
struct ConsoleRun {
    int status = 0;
    std::string output;
    std::string errors;
    double seconds = 0;
};

/// Every file of the data directory, by name.
using FileContents = std::map<std::string, std::string>;

/// A root of its own, with the system laid out and the project "ABC" (in feet, in C:\DATA\) open but still without
/// files. The clock stands at 03-14-25 09:26:53.
class Workspace {
public:
    Workspace();
    ~Workspace();

    /// Runs a program in-process on a console script, with `state` handed over and taken back. An `expect` that
    /// fails, or script lines left over, throw a `std::runtime_error` that shows the screen.
    Outcome run(const Program& program, const std::string& script = "");
    /// The same for one dialogue, outside the error trap: an `Error` reaches the test. Returning is "RETURNED".
    Outcome run_dialogue(const std::function<void(Frame&)>& dialogue, const std::string& script = "");
    /// The same for a program without the frame.
    Outcome run_unframed(const std::function<void(Machine&)>& body, const std::string& script = "");

    /// Runs the real executables, starting with `program`, after writing `state` to the state file, followed by
    /// the lines `after_state` where a host program hands over more. A menu run ends in KLMENU, which `leave_menu`
    /// at the end of the script checks for and leaves.
    ConsoleRun run_console(const std::string& program, const std::string& script, const std::string& after_state = "");
    static constexpr const char* leave_menu = "\nexpect MAIN MENU\nkey ESC\ntype Y\n";

    /// Runs `step` again and again from the present files, with the first, second, ... write, rename or delete
    /// failing, until it gets through. Throws unless each failure ends in KLEROR with the data directory exactly
    /// as it was before or as the whole step leaves it. Returns the number of failures tried.
    int fail_each_change(const std::function<Outcome()>& step);

    /// Leaves KLRE1 "one" and KLRE2 "two" in the data directory, and a save that swaps them cut off by a power cut
    /// just after its journal was written: the next start that holds the folder completes it.
    void cut_off_a_swap_after_its_journal();

    /// Makes this root's data folder a link to another's, as when one project folder is reached from two roots.
    void link_data_folder_to(const Workspace& other) const;

    FileContents data_files();
    void restore(const FileContents& contents);
    /// Writes or reads a data file by its code.
    void put(const std::string& code, const std::string& contents) { disk.write(files.path(code), contents); }
    std::string get(const std::string& code) { return disk.read(files.path(code)); }
    /// What has been sent to "LPT1", "COM1" or "COM2".
    std::string device_output(const std::string& device) const;

    /// The host folder that holds the drives.
    const std::string root;
    /// `block->screen.adapter` chooses the display.
    const std::unique_ptr<SharedBlock> block;
    COMVAR state;
    Drives drives;
    /// The test's own view of the disk. Its `before_change` is also that of every program run in-process.
    Disk disk;
    DataFiles files;
    /// Asked at each wait, look and pause of a program run in-process. After a yes, the rest of the script is moot.
    std::function<bool()> window_closes;
};

/// One row (1 to 25) of a saved screen.
std::string screen_row(const std::string& screen, int row);

/// The host paths of the checkout and of the build folder.
std::string source_folder();
std::string build_folder();

}  // namespace vorentis
