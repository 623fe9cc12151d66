#pragma once

// The design engine: from the design elements and the ground at a station to its design cross-section.

#include <map>
#include <vector>

#include "lib/design/element_files.h"
#include "lib/design/grade_line.h"
#include "programs/klcoor/banking.h"
#include "programs/klcoor/catch_point.h"

namespace vorentis::klcoor {

/// All that the designer has laid down along the road, in running stations.
struct DesignElements {
    DesignRoles roles;
    double TOL = 0;
    GradeLine profile;
    std::vector<BankedCurve> curves;
    std::vector<TLOCREC> locations;
    std::map<int, TEMPLATE> templates;
    DitchProfiles ditches;
    std::optional<RightOfWayOffsets> right_of_way;
};

/// What designing a section gives besides its surfaces.
struct DesignSection {
    double grade = 0;
    DESERRS errors;
};

/// The section with an index in the project's list, at a running station. It always yields a section: what could
/// not be built as asked is in `errors`. Every design surface goes into `surfaces`, from left to right; the OVERBREAK
/// surface has no points where neither side is in cut. The station's template is built in `design`. A run keeps
/// both from one station to the next for their room.
DesignSection design_section(const DesignElements& elements, std::size_t index, double station,
                             const std::vector<Polyline>& originals, StationTemplate& design,
                             std::vector<Polyline>& surfaces);

}  // namespace vorentis::klcoor
