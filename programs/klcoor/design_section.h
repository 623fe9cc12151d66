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

/// The room that designing a section works in; a run keeps one from station to station.
struct DesignBuffers {
    /// The template of the station in hand.
    StationTemplate station_template;
    BankingBuffers banking;
    /// Each side of the earthwork surface as the catch point search leaves it.
    PerSide<CaughtSide> caught;
    /// Each side of the overbreak line.
    PerSide<Polyline> overbreak;
};

/// The section with an index in the project's list, at a running station. It always yields a section: what could
/// not be built as asked is in `errors`. Every design surface goes into `surfaces`, from left to right, whose lines
/// a run keeps from one station to the next for their room; the OVERBREAK surface has no points where neither side
/// is in cut.
DesignSection design_section(const DesignElements& elements, std::size_t index, double station,
                             const std::vector<Polyline>& originals, DesignBuffers& buffers,
                             std::vector<Polyline>& surfaces);

}  // namespace vorentis::klcoor
