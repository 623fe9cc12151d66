#pragma once

#include "lib/frame/data_files.h"
#include "programs/klcoor/design_section.h"

namespace vorentis::klcoor {

/// Reads every design element once. The profile, the template locations and their templates must be there;
/// superelevation, ditch profiles and a right of way need not.
DesignElements READDES(const DataFiles& files, const Project& project, double TOL);

}  // namespace vorentis::klcoor
