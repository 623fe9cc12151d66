#pragma once

// Frames and pop-up boxes of the text screen, the keyboard locks and the timed pause.

#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace vorentis {

/// Frames the screen with one band at the top, whose inside is left alone.
void BORDER1(Screen& screen, int foreground, int background);
/// Frames the screen with two bands at the top, for the title block.
void BORDER2(Screen& screen, int foreground, int background);
/// The editing frame, with so many cells of line to the left and right of the gap for its title.
void EDBORD(Screen& screen, int left, int right, int foreground, int background);
/// The editing frame with its title, in the colours of the shared state.
void EDITBORD(Machine& machine, std::string_view title);

/// A rectangle of text cells, edges included.
struct TextBox {
    int top, left, bottom, right;
};

/// The cells that a pop-up box covers.
struct WINBUF {
    TextBox box{1, 1, 0, 0};
    std::vector<Cell> cells;
};

/// Draws an empty double-line box and returns what it covers.
WINBUF MAKEWIND(Screen& screen, TextBox box, int foreground, int background);
/// Puts back what a box covered.
void KILLWIND(Screen& screen, const WINBUF& covered);

/// Switches Caps Lock.
void CAPLOCK(Machine& machine, bool on);
/// Switches Num Lock.
void NUMLOCK(Machine& machine, bool on);
/// Waits until the clock's seconds have gone on by so many.
void PAUSE(Machine& machine, int seconds);

/// Shows the built-in title picture; the screen must be in the two-colour graphics mode.
void CALCPIC(Machine& machine);

}  // namespace vorentis
