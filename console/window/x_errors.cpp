// Kept apart from the window: the X headers define names such as Status and None as macros.
#include "console/window/x_errors.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace vorentis::console {
namespace {

XErrorHandler earlier_handler = nullptr;
const char* destroyed_line = "";
int destroyed_status = 1;

/// Our own requests are sound, so a window or drawable that the server no longer knows was destroyed by another
/// client. Any other error is left to the handler before us, which prints it and exits.
int on_x_error(Display* display, XErrorEvent* error) {
    if (error->error_code != BadWindow && error->error_code != BadDrawable) return earlier_handler(display, error);
    std::fprintf(stderr, "%s\n", destroyed_line);
    std::exit(destroyed_status);
}

}  // namespace

void exit_when_the_window_is_destroyed(const char* line, int status) {
    destroyed_line = line;
    destroyed_status = status;
    earlier_handler = XSetErrorHandler(on_x_error);
}

}  // namespace vorentis::console
