#pragma once

#include "programs/kltemp/workbench.h"

namespace vorentis::kltemp {

/// Leads the user through an empty template: on the right, each surface in cut and then the fill; on the left, the
/// same again or a mirror image.
void NEWTEMP(Workbench& bench);

}  // namespace vorentis::kltemp
