/*
 * Runs a text-screen menu: groups on the left, the choices of the marked group on the right.
 * KLMENU settles the starting state and enters a loop that redraws, waits for one key and acts
 * when that key chooses a line. A choice either opens a form or chains to another program. The
 * state record ties the steps together: it holds the open project, the marked line and the code of
 * the chosen function, and it is stored before a program starts and again after a choice returns.
 */
#include "standins/klmenu/klmenu.h"

#include <algorithm>
#include <optional>

#include "lib/frame/prompts.h"
#include "platform/code_page.h"
#include "standins/klmenu/choices.h"
#include "standins/klmenu/forms.h"
#include "standins/klmenu/memory.h"

namespace vorentis {
namespace klmenu {
namespace {

constexpr int first_row = 11;
constexpr int group_column = 9;
constexpr int choice_column = 36;
constexpr int message_row = 24;

/// The marked line. It travels in `SPARE7`, so that the user comes back to where he left.
struct Place {
    int group = 0;
    int choice = 0;

    // The code is 100 times the group plus the choice, so 203 means group 2, choice 3, both
    // counted from 0. A code that fits no line is moved to the nearest one.
    static Place unpacked(int code) { return Place{code / 100, code % 100}.within_menu(); }
    int packed() const { return 100 * group + choice; }

    const std::vector<Choice>& choices() const { return groups()[group].choices; }

    // The group is clamped first, because the number of choices depends on the group it lands in.
    // There must be at least one group, and one choice in the group, or the upper bound would fall
    // below the lower.
    Place within_menu() const {
        Place place{std::clamp(group, 0, static_cast<int>(groups().size()) - 1)};
        place.choice = std::clamp(choice, 0, static_cast<int>(place.choices().size()) - 1);
        return place;
    }
};

std::string project_summary(const COMVAR& state) {
    if (state.JOBCODE.empty()) return "NO PROJECT IS OPEN";
    return "PROJECT " + state.JOBCODE + ", IN " + (state.in_feet() ? "FEET" : "METRES") + ", IN " + state.DATADIR;
}

void show_line(Frame& frame, int row, int column, char key, std::string_view label, bool marked) {
    frame.stress(row, column - 2, glyphs(marked ? "► " : "  ") + key);
    marked ? frame.stress(row, column + 3, label) : frame.say(row, column + 3, label);
}

void show_menu(Frame& frame, Place place) {
    frame.TITLEBLK();
    frame.TITLEBOX("MAIN MENU");
    for (int group = 0; group < std::ssize(groups()); ++group) {
        show_line(frame, first_row + 2 * group, group_column, static_cast<char>('1' + group), groups()[group].title,
                  group == place.group);
    }
    for (int row = first_row; row < first_row + 11; ++row) frame.say(row, choice_column - 6, glyphs("│"));
    for (int choice = 0; choice < std::ssize(place.choices()); ++choice) {
        show_line(frame, first_row + choice, choice_column, static_cast<char>('A' + choice),
                  place.choices()[choice].label, choice == place.choice);
    }
    frame.say(23, group_column, padded(project_summary(frame.state), 69));
    frame.say_marked(command_row, 6,
                     glyphs("╡ {1}-{6} OR {←→} GROUP     {LETTER} OR {↑↓} AND {ENTER} CHOOSE     {ESC} QUIT ╞"));
}

/// Moves the marker; true when the key chooses the marked line.
bool chooses(Key key, Place& place) {
    const bool letter = key >= 'A' && key < 'A' + std::ssize(place.choices());
    if (letter) place.choice = key - 'A';
    // A new group starts at its first choice, since the braces leave the choice at 0.
    if (key >= '1' && key < '1' + std::ssize(groups())) place = {key - '1'};
    // Left from group 0 gives -1, which the clamp below turns back into 0; the marker stops at the
    // ends and does not wrap round.
    if (key == keys::left || key == keys::right) place = {place.group + (key == keys::left ? -1 : 1)};
    if (key == keys::up || key == keys::down) place.choice += key == keys::up ? -1 : 1;
    place = place.within_menu();
    return letter || key == keys::enter;
}

void start_program(Frame& frame, const Choice& choice) {
    COMVAR& state = frame.state;
    state.TWOALIGN = frame.files.exists("SDP") ? 1 : 0;
    state.FUNCODE = choice.FUNCODE;
    if (choice.kind != Choice::Kind::program && state.TWOALIGN == 1) {
        frame.say_marked(message_row, group_column, "SECTIONS ON THE ^DESIGN OR ON THE ^SURVEY ALIGNMENT?");
        const Key set = wait_for(frame, {'D', 'S', keys::escape});
        if (set == keys::escape) return;
        // The code was set afresh from the choice above, so the doubling never builds up over
        // repeated starts: a choice with code 3 gives 3 for design and 6 for survey.
        if (set == 'S') state.FUNCODE *= 2;
    }
    // The started program finds its state in this file, so it must be written before the chain. A
    // disk error here lies outside the `try` and reaches the handler in `run_menu`, not the notice
    // about a program that is not present.
    store_state(frame.machine);

    const std::string program(choice.kind == Choice::Kind::plot ? plotters()[plotter_index(state.PLOTTERID)].program
                                                                : choice.program);
    try {
        frame.machine.chain(program);
    } catch (const Error&) {
        notice(frame, message_row, group_column, padded("THE PROGRAM " + program + " IS NOT PRESENT", 60));
    }
}

void carry_out(Frame& frame, const Choice& choice) {
    if (choice.kind == Choice::Kind::settings) {
        // Settings come first in the tests because they can be changed with no project open. Any
        // other choice made without a project leads to the project form, and has to be chosen
        // again afterwards.
        choose_devices(frame);
    } else if (choice.kind == Choice::Kind::open_project || frame.state.JOBCODE.empty()) {
        open_project(frame);
    } else {
        start_program(frame, choice);
    }
    // Saves what a form changed, and the marked line. After a program start it often finds the
    // file up to date and writes nothing.
    store_state(frame.machine);
}

void run_menu(Frame& frame, const std::optional<std::string>& unfinished_save) {
    Place place = Place::unpacked(frame.state.SPARE7);
    if (unfinished_save) {
        show_menu(frame, place);
        notice(frame, message_row, 7, *unfinished_save, 8);
    }
    while (true) {
        show_menu(frame, place);
        const Key key = frame.keyboard.wait();
        // If the user declines to quit, Esc falls through to `chooses`, which does not take it for
        // a choice, and the menu is drawn again.
        if (key == keys::escape && ask_yes_no(frame, message_row, group_column, "QUIT (Y/N) ", false)) return;
        if (!chooses(key, place)) continue;
        // Set before the choice is carried out, so that the state stored on the way already holds
        // the marked line.
        frame.state.SPARE7 = place.packed();
        try {
            carry_out(frame, place.choices()[place.choice]);
        } catch (const Error& error) {
            notice(frame, message_row, 7,
                   padded(masked("THE DISK CANNOT BE USED: ERROR NUMBER ##", error.number()), 60));
        }
    }
}

}  // namespace
}  // namespace klmenu

void KLMENU(Machine& machine) {
    Frame frame(machine, 0);
    // Before the state file is read, so that its failure is not taken for a missing state file.
    std::optional<std::string> unfinished_save;
    try {
        const FolderWaits waits(frame);
        machine.disk.finish_committed_change();
    } catch (const Error& error) {
        // Kept for later, because the menu on which the notice appears is not drawn yet.
        unfinished_save = cut_off_save_text(error);
    }
    // This replaces the whole state, so it must come before the title set, which is made from it.
    machine.state = klmenu::starting_state(machine);
    frame.titles = TITLESET(machine.state);
    machine.screen.set_mode(VideoMode::text);
    CAPLOCK(machine, true);
    klmenu::run_menu(frame, unfinished_save);
    machine.screen.set_mode(VideoMode::text);
}

}  // namespace vorentis
