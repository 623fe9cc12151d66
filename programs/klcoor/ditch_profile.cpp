/*
 * Moves the ditch of a station's template so that its lowest point lies on the ditch profile, one
 * side at a time. The profile gives the elevation wanted, the marked toe leads back to the top of
 * the foreslope, and all points beyond that top are then shifted together. A side that cannot be
 * fitted keeps its template ditch and is marked with an error.
 */
#include "programs/klcoor/ditch_profile.h"

#include <algorithm>
#include <cmath>

#include "lib/alignment/equations.h"
#include "lib/sections/geometry.h"

namespace vorentis::klcoor {
namespace {

std::optional<double> ditch_elevation(const std::vector<DPIREC>& profile, double station, double TOL) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const DPIREC& from = profile[i];
        const DPIREC& to = profile[i + 1];
        // A station between two points counts only when both are controlled, so one uncontrolled
        // point opens a gap on either side of it.
        if (from.controlled() && to.controlled() && at_or_after(station, from.station) &&
            at_or_before(station, to.station)) {
            return SECTELEV(station, {from.station, from.elevation}, {to.station, to.elevation}, TOL);
        }
    }
    return std::nullopt;
}

/// The last point before the toe that is not the toe again, as it is in a transition or, a hair apart, in a template.
std::optional<std::size_t> top_of_foreslope(const Polyline& line, std::size_t toe, double TOL) {
    for (std::size_t i = toe; i > 0; --i) {
        const bool repeated = std::abs(line[i].offset - line[i - 1].offset) < 3 * TOL &&
                              std::abs(line[i].elevation - line[i - 1].elevation) < TOL;
        if (!repeated) return i - 1;
    }
    return std::nullopt;
}

std::optional<DesignError> set_ditch(Polyline& line, std::optional<std::size_t> toe, double bottom, double TOL) {
    const auto top = toe ? top_of_foreslope(line, *toe, TOL) : std::nullopt;
    if (!top) return DesignError::ditch_profiling_impossible;
    const double drop = line[*top].elevation - line[*toe].elevation;
    // This also turns away a foreslope that rises to its toe, and keeps the division by `drop`
    // below away from zero.
    if (drop < TOL) return DesignError::ditch_profiling_impossible;

    const double lowest =
        std::ranges::min_element(line.begin() + *toe, line.end(), {}, &SectionPoint::elevation)->elevation;
    const double deepening = lowest - bottom;
    // A profile above the top of the foreslope would fold the ditch back across the road: the template's stays.
    if (line[*toe].elevation - deepening > line[*top].elevation + TOL) return DesignError::ditch_too_shallow;
    // The foreslope keeps its slope. From a top at 20, 100 to a toe at 26, 98, a bottom 1 lower
    // than the ditch's lowest point gives 6 * 1 / 2 = 3, so the toe moves to 29, 97.
    const double widening = (line[*toe].offset - line[*top].offset) * deepening / drop;
    // Starting just past the top takes the repeated toe points along, and one shift for all keeps
    // the ditch's shape beyond the toe.
    for (std::size_t i = *top + 1; i < line.size(); ++i) {
        line[i] = {line[i].offset + widening, line[i].elevation - deepening};
    }
    return std::nullopt;
}

}  // namespace

void DITCHPROF(StationTemplate& design, const DitchProfiles& ditches, double station, double TOL, DESERRS& errors) {
    for (const Side side : both_sides) {
        const auto bottom = ditch_elevation(side == Side::left ? ditches.left : ditches.right, station, TOL);
        if (!bottom) continue;
        const auto error = set_ditch(design.earthwork_line(Detail::cut, side), design.TOE[side], *bottom, TOL);
        if (error) errors.mark(*error, side);
    }
}

}  // namespace vorentis::klcoor
