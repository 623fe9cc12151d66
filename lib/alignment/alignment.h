#pragma once

// A horizontal alignment as it is stored, and the geometry and stationing that follow from it.

#include <vector>

#include "lib/alignment/angles.h"
#include "lib/alignment/curve.h"
#include "lib/alignment/plan_geometry.h"

namespace vorentis {

/// The most PIs that an alignment can have.
constexpr int MAXPI = 99;

/// One point of intersection of two courses, with its curve.
struct PIREC {
    PlanPoint point;
    double station = 0;                ///< running station
    double radius = 0;                 ///< 0 = no curve
    double deflection = 0;             ///< radians; negative = to the left
    bool fixed = true;                 ///< entered by its coordinates, not placed by the course before it
    CourseKind kind = CourseKind::AZ;  ///< how the user gives the course to the next PI
    double spiral_in = 0;
    double spiral_out = 0;

    bool operator==(const PIREC&) const = default;
};

/// The PIs from the BOP to the EOP.
using Alignment = std::vector<PIREC>;

/// Works out the deflections and running stations from the coordinates, the curves and the station of the BOP.
/// The BOP and the EOP lose any curve, and a PI without a curve its spirals.
void restation(Alignment& alignment);

/// The course from a PI to the next one, in the PI's kind; a first course that cannot be in it is a bearing.
CourseDirection course_direction(const Alignment& alignment, std::size_t index);

/// Whether two alignments have the same PIs to within `tolerance`, and the same stations, radii and spirals to
/// within `length_tolerance`.
bool same_alignment(const Alignment& one, const Alignment& other, double tolerance, double length_tolerance);

/// A point of a curve with its running station.
struct KeyPoint {
    PlanPoint point;
    double station = 0;
};

/// A PI with all that follows from it. Without spirals TS = SC is the PC and CS = ST the PT; without a curve all
/// four, and the centre, are the PI itself.
struct AlignmentElement {
    KeyPoint PI, TS, SC, CS, ST;
    PlanPoint centre;
    HorizontalCurve curve;
    double deflection = 0;  ///< radians, never negative
    Turn turn = Turn::right;
    double back_direction = 0;   ///< plotting angle of the course that arrives; at the BOP, of the one that leaves
    double ahead_direction = 0;  ///< plotting angle of the course that leaves; at the EOP, of the one that arrives
};

using ElementTable = std::vector<AlignmentElement>;

/// Builds the element table, one entry for each PI, with coordinates measured from `origin`.
ElementTable ALIGNGEOM(const Alignment& alignment, PlanPoint origin = {});

/// Where a section line crosses the centre line, and which way it runs.
struct StationPosition {
    PlanPoint point;
    double normal = 0;  ///< plotting angle towards the right-hand side; not brought into any range

    /// The point at an offset from the centre line, positive to the right.
    PlanPoint at_offset(double offset) const { return FNINTERP(point, normal, offset); }
};

/// The position of a running station. Beyond either end the last course is prolonged. The table must not be empty.
StationPosition STAPOS(const ElementTable& table, double station);

/// The entering spiral from the TS to the SC, with a point for every 0.02 radian that it turns; empty without one.
std::vector<PlanPoint> spiral_in_points(const AlignmentElement& element);
/// The leaving spiral likewise, from the ST back to the CS.
std::vector<PlanPoint> spiral_out_points(const AlignmentElement& element);
/// The arc likewise, from the SC to the CS.
std::vector<PlanPoint> arc_points(const AlignmentElement& element);

}  // namespace vorentis
