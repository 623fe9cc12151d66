#pragma once

#include "lib/alignment/superelevation.h"
#include "programs/klhcop/printout.h"

namespace vorentis::klhcop {

/// The 30 lines that describe a curve; for a PI without one, two.
std::vector<std::string> curve_block(const Printout& out, const Equations& equations, int number,
                                     const AlignmentElement& element, const Superelevation& superelevation);

}  // namespace vorentis::klhcop
