#pragma once

#include "lib/frame/frame.h"

namespace vorentis::klmenu {

/// Asks for a project's code, directory, title, operator and units, and makes it the open one. Esc changes nothing.
void open_project(Frame& frame);

/// Asks for the page length, the plotter model and its port. Esc changes nothing.
void choose_devices(Frame& frame);

}  // namespace vorentis::klmenu
