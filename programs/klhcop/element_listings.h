#pragma once

// The listings of the libraries and of the design elements. One whose file is missing prints nothing.

#include "programs/klhcop/printout.h"

namespace vorentis::klhcop {

void print_right_of_way(Printout& out, const std::string& title);
void print_surface_libraries(Printout& out, const std::string& title);
void print_template_library(Printout& out, const std::string& title);
void print_template_locations(Printout& out, const std::string& title);
void print_design_profile(Printout& out, const std::string& title);
void print_ditch_profiles(Printout& out, const std::string& title);

}  // namespace vorentis::klhcop
