#pragma once

// STARTCHK: how every interactive program starts, shows its title, ends and hands an error over.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/frame/data_files.h"
#include "lib/klulib/frames.h"
#include "lib/klulib/input.h"
#include "platform/machine.h"
#include "platform/values.h"

namespace vorentis {

struct TitleSet {
    std::string spaced_title;  ///< 17 characters
    std::string maker_line;    ///< 36 characters
    std::string product_word;  ///< 8 characters
};

/// Chooses the title texts that the shared state asks for.
TitleSet TITLESET(const COMVAR& state);

/// A running program's hold on the machine and on the open project. Every dialogue is given one.
class Frame {
public:
    Frame(Machine& machine, int program_number);

    Machine& machine;
    COMVAR& state;
    Screen& screen;
    Keyboard& keyboard;
    Disk& disk;
    DataFiles files;
    TitleSet titles;

    /// Takes the handed-over state, or else reads the state file; without either the run ends.
    void LOADSTATE();
    /// Keeps the project's files from other programs until this one ends, waiting while another has them. Esc
    /// leaves the wait as error 75, the error of a file that another computer has in use.
    void hold_data_directory();
    /// Shows that another program is using the project files in a folder until a try at holding it succeeds. Esc
    /// leaves as error 75.
    void wait_for_folder(const std::string& folder, const std::function<bool()>& try_hold);
    /// The common exit: back to the menu or, in a host run, to DOS with the state file written.
    [[noreturn]] void SAVESTATE();
    /// Hands an unexpected error to KLEROR.
    [[noreturn]] void ERRTRAP(const Error& error);
    /// Chains a sibling program.
    [[noreturn]] void hand_over(std::string_view program);
    /// The number under which KLEROR reports this program.
    void set_program_number(int number);

    /// The path of a library file that lives with the programs.
    std::string program_file(std::string_view name) const { return program_directory_ + std::string(name); }
    /// Whether the shared state was handed over by the program before, rather than read from the state file.
    bool state_handed_over() const { return program_directory_.empty(); }

    /// Draws the title screen: the frame, the title texts, operator, project, date and time.
    void TITLEBLK();
    /// Hangs a boxed title under the title block.
    void TITLEBOX(std::string_view title);

    /// The colours of texts: those of the shared state, unless a graphics screen with its own palette is up.
    Field::Colours colours() const;
    std::optional<Field::Colours> graphic_colours;

    void normal_colour();
    void highlight_colour();
    void blinking_colour();

    /// Writes in the normal colour. Like the next two, it leaves that colour set and the cursor behind the text.
    void say(int row, int column, std::string_view text);
    /// Writes in the highlight colour.
    void stress(int row, int column, std::string_view text);
    /// Writes one of the system's own texts, in which "^" makes the next letter blink and "{...}" is highlighted:
    /// `"INDICATE PLACE TO ^ADD"`, `"DELETE (Y/N) {[N]}"`. Not for texts that the user typed.
    void say_marked(int row, int column, std::string_view text);

private:
    void set_colour(int foreground);
    void show_unlockable(const std::string& folder);
    void show_folder_notice(std::string_view what, const std::string& folder, std::string_view then);

    int program_number_;
    std::string program_directory_;
};

/// While it lives, a cut-off save that waits for a folder that another program holds waits on the frame's screen.
class FolderWaits {
public:
    explicit FolderWaits(Frame& frame);
    FolderWaits(const FolderWaits&) = delete;
    FolderWaits& operator=(const FolderWaits&) = delete;
    ~FolderWaits();

private:
    Disk& disk_;
};

/// A program of the system: its number, and its work. Returning from the work is the common exit.
struct Program {
    int number;
    void (*work)(Frame&);
    /// False for a program that changes no project file, and so must not wait for one that does.
    bool holds_data = true;
};

/// Runs a program inside the frame. It always leaves by throwing `ProgramEnd` (or `HangUp`).
[[noreturn]] void run_framed(Machine& machine, const Program& program);

/// The whole of a framed program's `main`.
int program_main(int argc, char** argv, const Program& program);

}  // namespace vorentis
