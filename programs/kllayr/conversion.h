#pragma once

#include "lib/frame/data_files.h"
#include "programs/kllayr/libraries.h"

namespace vorentis::kllayr {

/// Brings every file that holds something for each surface into line with the edited libraries. `old` is the
/// design set as it was read.
void convert_files(ProjectUpdate& update, const Project& old, const Libraries& libraries);

/// Whether a surface with sections has become the earthwork surface, so that the stored end areas are not its own.
bool has_other_earthwork_surface(const Project& old, const Libraries& libraries);

}  // namespace vorentis::kllayr
