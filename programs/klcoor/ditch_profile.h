#pragma once

#include "lib/design/element_files.h"
#include "programs/klcoor/design_errors.h"
#include "programs/klcoor/station_template.h"

namespace vorentis::klcoor {

/// Where a ditch profile controls the station, prolongs or shortens that side's foreslope until the bottom of the
/// ditch lies on the profile. A profile above the top of the foreslope is marked, and the template's ditch stays. The
/// template must be at its elevations.
void DITCHPROF(StationTemplate& design, const DitchProfiles& ditches, double station, double TOL, DESERRS& errors);

}  // namespace vorentis::klcoor
