/*
 * Turns the stored PIs into stations, curve elements and points on the centre line. `restation`
 * writes deflections and stations back into the alignment, and `ALIGNGEOM` takes them from there
 * without checking, so it must run after each change to coordinates or curves and before a table
 * is built. `STAPOS` and the functions that give points for drawing read only the finished table,
 * whose coordinates are relative to the origin given to `ALIGNGEOM`.
 */
#include "lib/alignment/alignment.h"

#include <algorithm>
#include <cmath>

namespace vorentis {
namespace {

using std::numbers::pi;

/// A station this close to a key point is taken to be on the simpler of the two elements that meet there.
constexpr double key_point_tolerance = 0.01;
// In radians. A chord over this angle strays from an arc by the radius times 1 - cos 0.01, about
// 0.05 at a radius of 1000.
constexpr double drawing_step = 0.02;

bool is_inner(const Alignment& alignment, std::size_t index) { return index > 0 && index + 1 < alignment.size(); }

// Needs a PI after the index, so it must not be called for the EOP.
double course_azimuth(const Alignment& alignment, std::size_t index) {
    return FNDIR(alignment[index].point, alignment[index + 1].point);
}

// Uses the stored deflection, which must be up to date. The BOP and the EOP are given radius 0
// whatever they hold.
HorizontalCurve curve_at(const Alignment& alignment, std::size_t index) {
    const PIREC& at = alignment[index];
    return curve_from_radius(is_inner(alignment, index) ? at.radius : 0, at.deflection, at.spiral_in, at.spiral_out);
}

PlanPoint on_spiral_in(const AlignmentElement& element, double run) {
    const double angle = element.curve.in.angle_at(run);
    return FNINTERP(element.TS.point, element.back_direction, FNSPIRALX(run, angle), FNSPIRALY(run, angle),
                    element.turn);
}

/// The run is counted backwards from the ST.
PlanPoint on_spiral_out(const AlignmentElement& element, double run) {
    // The abscissa is negative because the spiral is laid off from the ST against the direction of
    // travel.
    const double angle = element.curve.out.angle_at(run);
    return FNINTERP(element.ST.point, element.ahead_direction, -FNSPIRALX(run, angle), FNSPIRALY(run, angle),
                    element.turn);
}

/// The angle is counted from the SC.
StationPosition on_arc(const AlignmentElement& element, double angle) {
    const int sign = sign_of(element.turn);
    // The direction of travel has turned by the whole entering spiral and by the angle so far; a
    // quarter turn less points to the right. The centre lies on the inner side of the turn, so the
    // same sign decides on which side of it the point is.
    const double normal = element.back_direction + sign * (element.curve.in.angle + angle) - pi / 2;
    return {FNINTERP(element.centre, normal, sign * element.curve.radius), normal};
}

// The PI, curve, turn and both directions must be set. The order matters: the SC and the centre
// are measured from the TS, and the CS from the ST, while the station of the ST needs that of the
// CS. Without spirals, a PI at 1000 with tangents of 100 and an arc of 190 has its TS at 900 and
// its ST at 1090.
void place_key_points(AlignmentElement& element) {
    const HorizontalCurve& curve = element.curve;
    const KeyPoint& PI = element.PI;
    element.TS = {FNINTERP(PI.point, element.back_direction, -curve.in.tangent), PI.station - curve.in.tangent};
    element.SC = {on_spiral_in(element, curve.in.length), element.TS.station + curve.in.length};
    element.CS.station = element.SC.station + curve.arc.length;
    element.ST = {FNINTERP(PI.point, element.ahead_direction, curve.out.tangent),
                  element.CS.station + curve.out.length};
    element.CS.point = on_spiral_out(element, curve.out.length);
    element.centre = FNINTERP(element.TS.point, element.back_direction, curve.in.abscissa,
                              curve.radius + curve.in.shift, element.turn);
}

/// The points at every drawing step of a turn, and at its end.
std::vector<PlanPoint> stepped_points(double turn, auto point_at) {
    std::vector<PlanPoint> points;
    // Spirals that are far too long for their curve would wind on and on.
    for (int step = 0; step * drawing_step < std::min(turn, pi); ++step)
        points.push_back(point_at(step * drawing_step));
    // The end seldom falls on a step, so it is added: a turn of 0.05 gives 0, 0.02, 0.04 and 0.05.
    // A turn of 0 gives no steps and stays empty.
    if (!points.empty()) points.push_back(point_at(turn));
    return points;
}

// The angle of a spiral grows with the square of the run, so a quarter of the angle is reached at
// half the length. The spiral's angle must not be 0; `stepped_points` never asks for a point in
// that case.
double run_at_angle(const Spiral& spiral, double angle) { return spiral.length * std::sqrt(angle / spiral.angle); }

}  // namespace

void restation(Alignment& alignment) {
    double station_of_ST = 0;
    double tangent_behind = 0;
    for (std::size_t i = 0; i < alignment.size(); ++i) {
        PIREC& at = alignment[i];
        // Brings the difference into the half turn to either side: from azimuth 350 to 10 degrees
        // it is -340, which becomes 20 to the right.
        at.deflection = is_inner(alignment, i)
                            ? std::remainder(course_azimuth(alignment, i) - course_azimuth(alignment, i - 1), 2 * pi)
                            : 0;
        // The rounding of computed coordinates would bend courses that were entered in line.
        if (std::abs(at.deflection) < 1e-9) at.deflection = 0;
        // Stations run along the curve, not through the PI. With the PI at 1000, tangents of 100
        // and an arc of 190, a PI 500 farther on is at 1090 - 100 + 500 = 1490. The BOP keeps the
        // station it has.
        if (i > 0) at.station = station_of_ST - tangent_behind + plan_distance(alignment[i - 1].point, at.point);

        // Has to follow the deflection, which `curve_at` reads from the PI.
        const HorizontalCurve curve = curve_at(alignment, i);
        // A curve between courses that turn right round is not built, but kept for when a course is turned back.
        if (!curve.exists() && !turns_right_round(at.deflection)) at.radius = at.spiral_in = at.spiral_out = 0;
        station_of_ST = at.station - curve.in.tangent + curve.in.length + curve.arc.length + curve.out.length;
        tangent_behind = curve.out.tangent;
    }
}

CourseDirection course_direction(const Alignment& alignment, std::size_t index) {
    const CourseKind kind = alignment[index].kind;
    const double azimuth = to_degrees(course_azimuth(alignment, index));
    // The first course has none behind it to be measured from, and must not reach the lookup of
    // index - 1.
    if (index == 0) return FNANGLE(needs_back_course(kind) ? CourseKind::NE : kind, azimuth, 0);
    return FNANGLE(kind, azimuth, to_degrees(course_azimuth(alignment, index - 1)));
}

// East and north are compared one by one, so a PI may be off by the tolerance in both. Deflection,
// kind and `fixed` are not compared; a different number of PIs is a difference.
bool same_alignment(const Alignment& one, const Alignment& other, double tolerance, double length_tolerance) {
    const auto same_place = [&](double a, double b) { return std::abs(a - b) <= tolerance; };
    const auto same_length = [&](double a, double b) { return std::abs(a - b) <= length_tolerance; };
    return std::equal(one.begin(), one.end(), other.begin(), other.end(), [&](const PIREC& a, const PIREC& b) {
        return same_place(a.point.east, b.point.east) && same_place(a.point.north, b.point.north) &&
               same_length(a.station, b.station) && same_length(a.radius, b.radius) &&
               same_length(a.spiral_in, b.spiral_in) && same_length(a.spiral_out, b.spiral_out);
    });
}

ElementTable ALIGNGEOM(const Alignment& alignment, PlanPoint origin) {
    ElementTable table(alignment.size());
    for (std::size_t i = 0; i < alignment.size(); ++i) {
        const PIREC& at = alignment[i];
        AlignmentElement& element = table[i];
        // Only the PI is moved to the origin; the other points are laid off from it and follow.
        element.PI = {at.point - origin, at.station};
        element.curve = curve_at(alignment, i);
        element.deflection = std::abs(at.deflection);
        element.turn = at.deflection < 0 ? Turn::left : Turn::right;
        if (i > 0) element.back_direction = table[i - 1].ahead_direction;
        element.ahead_direction =
            i + 1 < alignment.size() ? FNDIRS(alignment[i + 1].point - at.point) : element.back_direction;
        // Comes after the ahead direction, which the BOP borrows. The EOP has already borrowed the
        // other way, and a lone PI keeps 0 for both.
        if (i == 0) element.back_direction = element.ahead_direction;
        place_key_points(element);
    }
    return table;
}

StationPosition STAPOS(const ElementTable& table, double station) {
    // Finds the first element that the station has not yet reached; the one before it holds the
    // station. The search starts at the second entry, so a station before the BOP falls to the
    // first. With a TS at 900, station 900.005 still belongs to the element before.
    const auto next = std::find_if(table.begin() + 1, table.end(), [&](const AlignmentElement& element) {
        return element.TS.station + key_point_tolerance > station;
    });
    const AlignmentElement& element = *(next - 1);
    const HorizontalCurve& curve = element.curve;
    const int sign = sign_of(element.turn);

    // The tests follow the element from the TS onwards, each relying on the earlier ones having
    // failed, so their order must stay.
    if (curve.in.exists() && station < element.SC.station - key_point_tolerance) {
        const double run = station - element.TS.station;
        return {on_spiral_in(element, run), element.back_direction - pi / 2 + sign * curve.in.angle_at(run)};
    }
    if (curve.exists() && station < element.CS.station + key_point_tolerance) {
        // Arc length over radius: 50 past the SC at a radius of 500 is 0.1 radian. Just before the
        // SC the angle is slightly negative.
        return on_arc(element, (station - element.SC.station) / curve.radius);
    }
    if (curve.out.exists() && station < element.ST.station - key_point_tolerance) {
        const double run = element.ST.station - station;
        // The angle is what remains to be turned before the ST, so it is taken off the direction
        // of the course ahead.
        return {on_spiral_out(element, run), element.ahead_direction - pi / 2 - sign * curve.out.angle_at(run)};
    }
    // The distance is negative for a station before the BOP, which prolongs the first course
    // backwards.
    return {FNINTERP(element.ST.point, element.ahead_direction, station - element.ST.station),
            element.ahead_direction - pi / 2};
}

std::vector<PlanPoint> spiral_in_points(const AlignmentElement& element) {
    const Spiral& spiral = element.curve.in;
    // Steps are equal in angle, not in length, so points crowd where the spiral is tighter: a
    // length of 100 that turns 0.08 has them at 0, 50, 70.7, 86.6 and 100.
    return stepped_points(spiral.angle,
                          [&](double angle) { return on_spiral_in(element, run_at_angle(spiral, angle)); });
}

std::vector<PlanPoint> spiral_out_points(const AlignmentElement& element) {
    const Spiral& spiral = element.curve.out;
    return stepped_points(spiral.angle,
                          [&](double angle) { return on_spiral_out(element, run_at_angle(spiral, angle)); });
}

std::vector<PlanPoint> arc_points(const AlignmentElement& element) {
    return stepped_points(element.curve.arc.angle, [&](double angle) { return on_arc(element, angle).point; });
}

}  // namespace vorentis
