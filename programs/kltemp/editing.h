#pragma once

// A visit to the graphics screen, from its start to END or QUIT. Either one keeps the display modes.

#include "programs/kltemp/library.h"

namespace vorentis::kltemp {

/// The guided entry of a new template, and then the editors. True when it was saved.
bool enter_template(Frame& frame, Library& library, const TMPLREC& entry);

/// The editors on a stored template.
void edit_template(Frame& frame, Library& library, const TMPLREC& entry);

}  // namespace vorentis::kltemp
