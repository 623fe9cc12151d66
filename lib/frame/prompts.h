#pragma once

// The small exchanges that every screen has in common.

#include <initializer_list>
#include <string>
#include <string_view>

#include "lib/frame/frame.h"

namespace vorentis {

constexpr int command_row = 25;

/// Blanks the gap in the bottom line of the editing frame, columns 6 to 75.
void clear_command_line(Frame& frame);
/// Replaces the command line by a text marked as for `Frame::say_marked`.
void show_commands(Frame& frame, int column, std::string_view marked_text);

/// Shows a highlighted text for some seconds, then blanks it.
void notice(Frame& frame, int row, int column, std::string_view text, int seconds = 4);
/// A notice in place of the command line, which is left blank.
void command_notice(Frame& frame, int column, std::string_view text, int seconds = 4);

/// Waits for one of these keys and ignores the others.
Key wait_for(Frame& frame, std::initializer_list<Key> accepted);
/// The same, with the cursor visible where it stands.
Key wait_at_cursor(Frame& frame, std::initializer_list<Key> accepted);

/// Waits, with the cursor visible, for "Y", "N", or Enter, which takes the default.
bool wait_for_yes_no(Frame& frame, bool by_default);
/// Writes the question, which ends in "(Y/N) ", and its default in brackets, and waits with the cursor on that.
bool ask_yes_no(Frame& frame, int row, int column, std::string_view question, bool by_default);

/// "PRESS ANY KEY TO CONTINUE...", in the present colour.
void press_any_key(Frame& frame, int row, int column);

/// A long run's look at the keyboard between two steps. Other keys are dropped.
bool f1_pressed(Frame& frame);

/// What the user is to do about a save that a crash cut off and that the start could not complete.
std::string cut_off_save_text(const Error& error);

}  // namespace vorentis
