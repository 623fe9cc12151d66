/*
 * Carries a program from start to end: `run_framed` loads the shared state, holds the project
 * folder if the program needs it, does the work and leaves through `SAVESTATE`. An error on the
 * way goes through `ERRTRAP` to KLEROR, with its details in the shared state. The drawing methods
 * share the screen's colour and cursor, and each text leaves the normal colour set for the next.
 */
#include "lib/frame/frame.h"

#include <new>

#include "lib/frame/state_file.h"
#include "platform/code_page.h"

namespace vorentis {
namespace {

constexpr const char* host_program_directory = R"(\MGW\MALDOREX\EXE\)";
constexpr int name_width = 50;

// The column that centres a text on column 40: 11 characters start at 35 and end at 45. An empty
// text gives 40.
int centred(std::string_view text) { return 40 - (static_cast<int>(text.size()) - 1) / 2; }

}  // namespace

// A `CARRY3` other than 0 or 1 decides before the host run is looked at.
TitleSet TITLESET(const COMVAR& state) {
    if (state.CARRY3 != 0 && state.CARRY3 != 1) {
        return {" BRAM  LUNTHAVEN ", "  ROAD DESIGN / EARTHWORK VOLUMES   ", "KESTRAVO"};
    }
    if (state.host_run()) return {" M A L D O R E X ", "  M.G.W. ENGINEERING SOFTWARE, INC. ", "MALDOREX"};
    return {" V O R E N T I S ", "        TALVORN CORPORATION         ", "VORENTIS"};
}

Frame::Frame(Machine& machine, int program_number)
    : machine(machine),
      state(machine.state),
      screen(machine.screen),
      keyboard(machine.keyboard),
      disk(machine.disk),
      files(machine.disk, machine.state),
      titles(TITLESET(machine.state)),
      program_number_(program_number) {}

// A state marked "OK" is already in memory and is used as it is. `program_directory_` then stays
// empty, which is how `state_handed_over` tells the two starts apart and why sibling programs are
// then named without a directory.
void Frame::LOADSTATE() {
    if (state.OKMARK != "OK") {
        program_directory_ = host_program_directory;
        // Should the file be damaged, KLEROR must show that rather than stumble over the same file; the values
        // read before the damage stay, so that in a host run the report goes back to the host.
        state.OKMARK = "OK";
        if (!disk.exists(KLCOMVAR)) Machine::end(std::string("no state file ") + KLCOMVAR + ": start from the menu");
        TextReader reader(disk.read(KLCOMVAR));
        try {
            read_state(reader, state);
        } catch (const Error&) {
            // Set again in case the read had changed the mark before it failed.
            state.OKMARK = "OK";
            throw;
        }
        state.OKMARK = "OK";
    }
    // The constructor chose the titles before the state was read, so they are chosen anew.
    titles = TITLESET(state);
    // The number is the same, but the path of KLEROR may have gained its directory above, and
    // crash reports must use the new one.
    set_program_number(program_number_);
    CAPLOCK(machine, true);
}

void Frame::hold_data_directory() {
    // An empty `DATADIR` means the current directory, which needs a name before it can be held.
    const std::string directory = state.DATADIR.empty() ? "." : state.DATADIR;
    const std::string folder = machine.drives.full_path(directory);
    try {
        wait_for_folder(folder, [&] { return machine.disk.hold_folder(directory); });
    } catch (const LockRefused&) {
        // Waiting cannot help where locking itself is refused, so the user is told and the error
        // goes on to `run_framed`.
        show_unlockable(folder);
        throw;
    }
}

void Frame::wait_for_folder(const std::string& folder, const std::function<bool()>& try_hold) {
    // A folder that is free at once leaves the screen untouched.
    if (try_hold()) return;
    show_folder_notice("ANOTHER PROGRAM IS USING THE PROJECT FILES IN", folder,
                       "WAITING FOR IT TO END.  PRESS ESC TO LEAVE.");
    // Another console's program may be in the middle of a save: it ends, or lets go, within moments.
    do {
        // The wait for Esc also paces the tries, at about ten a second.
        if (keyboard.wait_for(keys::escape, std::chrono::milliseconds(100))) throw Error(Fault::path_access);
    } while (!try_hold());
}

/// Says why the program cannot go on, before its error 75 says only that it cannot.
void Frame::show_unlockable(const std::string& folder) {
    show_folder_notice("THE DISK THAT HOLDS THE PROJECT FILES IN", folder,
                       "CANNOT LOCK THEM FOR ONE PROGRAM AT A TIME.");
    const std::string_view press = "PRESS ANY KEY TO CONTINUE...";
    say(24, centred(press), press);
    keyboard.wait();
}

/// A title block over three centred lines that say what stands in the way of the project's folder.
void Frame::show_folder_notice(std::string_view what, const std::string& folder, std::string_view then) {
    screen.set_mode(VideoMode::text);
    TITLEBLK();
    say(14, centred(what), what);
    stress(16, centred(folder), folder);
    say(18, centred(then), then);
}

// The callback keeps a reference to the frame, so this object must end before the frame does.
// `run_framed` declares it after the frame for that reason.
FolderWaits::FolderWaits(Frame& frame) : disk_(frame.disk) {
    disk_.wait_for_folder = [&frame](const std::string& folder, const std::function<bool()>& try_hold) {
        frame.wait_for_folder(folder, try_hold);
    };
}

FolderWaits::~FolderWaits() { disk_.wait_for_folder = nullptr; }

void Frame::set_program_number(int number) {
    program_number_ = number;
    machine.report_crashes_to(program_file("KLEROR"), number);
}

// Only a host run writes the state file here; otherwise the menu is chained and the lines below
// are not reached.
void Frame::SAVESTATE() {
    if (!state.host_run()) machine.chain("KLMENU");
    disk.write(KLCOMVAR, state_line(state));
    screen.set_mode(VideoMode::text);
    Machine::end();
}

// The error is stored in the shared state before the chain, since that is how it travels to
// KLEROR.
void Frame::ERRTRAP(const Error& error) {
    state.ERRNUM = error.number();
    state.ERRLINE = static_cast<float>(error.line());
    state.FUNCODE = program_number_;
    try {
        hand_over("KLEROR");
    } catch (const Error&) {
        // If even KLEROR cannot be started, the run ends with the first error's text, not that of
        // the failed chain.
        Machine::end(std::string(error.what()) + " in program " + std::to_string(program_number_) +
                     ", and KLEROR is missing");
    }
}

void Frame::hand_over(std::string_view program) { machine.chain(program_file(program)); }

void Frame::TITLEBLK() {
    BORDER2(screen, state.FGCOLOR, state.BGCOLOR);
    stress(1, 32, titles.spaced_title);
    // 37 + 2 + 37 characters fill columns 3 to 78, as do the 20 + 36 + 20 of the next row, so both
    // overwrite the full width inside the frame.
    stress(2, 3, blanks(37) + (state.CARRY3 < 2 ? "by" : "  ") + blanks(37));
    stress(3, 3, blanks(20) + titles.maker_line + blanks(20));

    const auto labelled = [this](int row, int column, std::string_view label, const std::string& value) {
        say(row, column, label);
        // The value starts where the label left the cursor.
        stress(row, screen.column(), value);
    };
    // Both left labels have 11 characters and the names are padded to 50, so date and time start
    // in the same column, 64.
    labelled(5, 3, " OPERATOR: ", padded(state.OPERNAME, name_width));
    labelled(5, screen.column(), "DATE: ", machine.clock.date() + " ");
    labelled(6, 3, " PROJECT:  ", padded(state.PROJTITLE, name_width));
    labelled(6, screen.column(), "TIME: ", machine.clock.time() + " ");
}

// Expects `TITLEBLK` to have been drawn, as the box hangs from row 7. Between its sides, columns
// 24 to 57, there is room for 34 characters.
void Frame::TITLEBOX(std::string_view title) {
    for (const int column : {23, 58}) {
        say(7, column, glyphs("╤"));
        say(8, column, glyphs("│"));
    }
    say(9, 23, glyphs("└──────────────────────────────────┘"));
    stress(8, round_to_integer(40 - (static_cast<double>(title.size()) - 1) * 0.5), title);
}

Field::Colours Frame::colours() const {
    return graphic_colours.value_or(Field::Colours{state.FGCOLOR, state.BGCOLOR, state.HICOLOR});
}

// The border takes the background colour too, so that no edge of another colour surrounds the
// text.
void Frame::set_colour(int foreground) {
    screen.colour(foreground, colours().background);
    screen.border(colours().background);
}

void Frame::normal_colour() { set_colour(colours().normal); }
void Frame::highlight_colour() { set_colour(colours().highlight); }
void Frame::blinking_colour() { set_colour(colours().highlight + blink); }

void Frame::say(int row, int column, std::string_view text) {
    normal_colour();
    screen.print_at(row, column, text);
}

void Frame::stress(int row, int column, std::string_view text) {
    highlight_colour();
    screen.print_at(row, column, text);
    normal_colour();
}

// The marks take up no column. In "TO ^ADD" only the "A" blinks, because the flag drops after one
// character, while a brace holds until its counterpart. Blinking wins inside braces.
void Frame::say_marked(int row, int column, std::string_view text) {
    screen.locate(row, column);
    bool highlighted = false;
    bool blinks = false;
    for (const char character : text) {
        if (character == '^') {
            blinks = true;
        } else if (character == '{' || character == '}') {
            highlighted = character == '{';
        } else {
            set_colour(blinks ? colours().highlight + blink : highlighted ? colours().highlight : colours().normal);
            screen.print({&character, 1});
            blinks = false;
        }
    }
    normal_colour();
}

// The state must be loaded before the folder is held, because it names the folder. `SAVESTATE`
// does not return: the `ProgramEnd` it leads to passes these handlers by.
void run_framed(Machine& machine, const Program& program) {
    Frame frame(machine, program.number);
    // A cut-off save in a folder that another program holds is completed once that program lets go; KLEROR, which
    // must show an error at once, leaves it to the next program.
    std::optional<FolderWaits> waits;
    // In place before `LOADSTATE`, so that the very first disk access can already wait on the
    // screen.
    if (program.holds_data) waits.emplace(frame);
    try {
        frame.LOADSTATE();
        if (program.holds_data) frame.hold_data_directory();
        program.work(frame);
        frame.SAVESTATE();
    } catch (const Error& error) {
        frame.ERRTRAP(error);
    } catch (const std::bad_alloc&) {
        // KLEROR reports by number, so exceptions of the standard library are turned into an
        // `Error` first.
        frame.ERRTRAP(Error(Fault::out_of_memory));
    } catch (const std::logic_error&) {
        frame.ERRTRAP(Error(Fault::internal));
    }
}

int program_main(int argc, char** argv, const Program& program) {
    return machine_main(argc, argv, [&](Machine& machine) { run_framed(machine, program); });
}

}  // namespace vorentis
