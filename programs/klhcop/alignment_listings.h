#pragma once

// An alignment's PI table and equations, and then its curves. A missing alignment prints nothing.

#include "programs/klhcop/printout.h"

namespace vorentis::klhcop {

void print_survey_alignment(Printout& out, const std::string& title);
/// The design alignment in force, with its superelevation.
void print_design_alignment(Printout& out, const std::string& title);

}  // namespace vorentis::klhcop
