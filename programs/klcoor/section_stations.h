#pragma once

#include <vector>

#include "lib/design/grade_line.h"
#include "lib/design/station_range.h"

namespace vorentis::klcoor {

/// Where the sections lie in the running stations of the design elements, and which of them a run takes.
struct SectionStations {
    std::vector<double> running;
    SectionSpan range;
};

/// Takes the equations off the sections' stations. Two sections within one unit of an equation's stations back and
/// ahead are taken to lie on either side of it.
SectionStations EQSHIFT(const Equations& equations, const std::vector<double>& equated, const StationRange& range);

/// Whether the design profile gives a running station a grade.
bool profile_covers(const GradeLine& profile, double station);

}  // namespace vorentis::klcoor
