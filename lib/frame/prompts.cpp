/*
 * Short exchanges built on one another: notices write, pause and blank, while questions write and
 * then wait for a key from a fixed set. They all go through the frame's screen and keyboard, and
 * those on the command line clear it first, since a shorter text would leave the rest of the old
 * one standing.
 */
#include "lib/frame/prompts.h"

#include <algorithm>

#include "platform/folder_lock.h"
#include "platform/values.h"

namespace vorentis {

void clear_command_line(Frame& frame) { frame.say(command_row, 6, blanks(70)); }

void show_commands(Frame& frame, int column, std::string_view marked_text) {
    clear_command_line(frame);
    frame.say_marked(command_row, column, marked_text);
}

void notice(Frame& frame, int row, int column, std::string_view text, int seconds) {
    frame.stress(row, column, text);
    PAUSE(frame.machine, seconds);
    // Blanks just the text's own length; whatever stood there before is not brought back.
    frame.say(row, column, blanks(static_cast<int>(text.size())));
}

void command_notice(Frame& frame, int column, std::string_view text, int seconds) {
    clear_command_line(frame);
    notice(frame, command_row, column, text, seconds);
}

// Does not return until one of the keys comes, so a list without a way out would hold the user
// here.
Key wait_for(Frame& frame, std::initializer_list<Key> accepted) {
    while (true) {
        const Key key = frame.keyboard.wait();
        if (std::ranges::find(accepted, key) != accepted.end()) return key;
    }
}

Key wait_at_cursor(Frame& frame, std::initializer_list<Key> accepted) {
    frame.screen.show_cursor(true);
    const Key key = wait_for(frame, accepted);
    frame.screen.show_cursor(false);
    return key;
}

// Only capitals match, which fits the `CAPLOCK` call in `LOADSTATE`.
bool wait_for_yes_no(Frame& frame, bool by_default) {
    const Key key = wait_at_cursor(frame, {'Y', 'N', keys::enter});
    return key == keys::enter ? by_default : key == 'Y';
}

bool ask_yes_no(Frame& frame, int row, int column, std::string_view question, bool by_default) {
    frame.say(row, column, question);
    const int bracket = frame.screen.column();
    frame.stress(row, bracket, by_default ? "[Y]" : "[N]");
    // Writing the default left the cursor behind the bracket. A 13-character question at column 10
    // puts "[" at 23 and the cursor at 24, on the letter.
    frame.screen.locate(row, bracket + 1);
    return wait_for_yes_no(frame, by_default);
}

void press_any_key(Frame& frame, int row, int column) {
    // Printed directly because `say` would set the normal colour.
    frame.screen.print_at(row, column, "PRESS ANY KEY TO CONTINUE...");
    frame.keyboard.wait();
}

bool f1_pressed(Frame& frame) { return frame.keyboard.look() == keys::f1; }

std::string cut_off_save_text(const Error& error) {
    if (error.fault() == Fault::media_error)
        return "ERROR 72: A CUT-OFF SAVE COULD NOT BE COMPLETED; CHECK YOUR LAST CHANGE";
    if (error.fault() == Fault::disk_not_ready)
        return "ERROR 71: A CUT-OFF SAVE WAITS; RECONNECT ITS DRIVE AND START AGAIN";
    // Left while it waited for a folder that another program holds: the next program to hold the folder completes it.
    if (error.fault() == Fault::path_access && dynamic_cast<const LockRefused*>(&error) == nullptr)
        return "ERROR 75: A CUT-OFF SAVE IS COMPLETED ONCE ITS FOLDER IS FREE";
    return masked("THE DISK CANNOT BE USED: ERROR NUMBER ##", error.number());
}

}  // namespace vorentis
