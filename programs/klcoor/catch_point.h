#pragma once

// Where the earthwork surface meets the ground.

#include <optional>
#include <vector>

#include "lib/design/right_of_way_files.h"
#include "programs/klcoor/design_errors.h"
#include "programs/klcoor/station_template.h"

namespace vorentis::klcoor {

/// The line that one side of a section has to stay inside: the right of way less its buffer.
struct RightOfWayLimit {
    RightOfWayControl control = RightOfWayControl::slope;
    double offset = 0;  ///< negative on the left
};

enum class Earthwork {
    cut,
    shallow_cut,  ///< only the ditch is in the ground, so the cut detail ends before its hinge
    fill,
};

/// One side of the earthwork surface, from the centre line to the catch point.
struct CaughtSide {
    Earthwork kind = Earthwork::fill;
    Polyline line;
    /// In a cut, the index of the point where the template ends and the slopes begin.
    std::size_t hinge = 0;

    Detail detail() const { return kind == Earthwork::fill ? Detail::fill : Detail::cut; }
};

/// Finds where one side of the design meets the ground, trying the template's slopes in turn. `originals` are the
/// ground and the layers under it. A side that finds no ground is marked, and ends where the survey does.
CaughtSide CATCHPT(const StationTemplate& design, Side side, const std::vector<Polyline>& originals,
                   const std::optional<RightOfWayLimit>& limit, double TOL, DESERRS& errors);
/// The same into a side whose room is used again.
void CATCHPT(const StationTemplate& design, Side side, const std::vector<Polyline>& originals,
             const std::optional<RightOfWayLimit>& limit, double TOL, DESERRS& errors, CaughtSide& caught);

}  // namespace vorentis::klcoor
