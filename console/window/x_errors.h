#pragma once

namespace vorentis::console {

/// Under X11, a window that another client destroys ends the run with `status` and one `line` on standard error,
/// where the X libraries would print their raw report. The exit handlers end the program as for a closed window.
void exit_when_the_window_is_destroyed(const char* line, int status);

}  // namespace vorentis::console
