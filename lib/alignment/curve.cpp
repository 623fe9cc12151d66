/*
 * Works out the dimensions of a curve from its radius, deflection and spiral lengths, and in
 * reverse the radius from one given quantity. `curve_from_radius` does the spirals first, because
 * the arc turns only through what they leave of the deflection, and the tangent at each end needs
 * the shifts of both. Angles are in radians throughout, except for the degrees of curve, which are
 * converted on the way in and out.
 */
#include "lib/alignment/curve.h"

#include <cmath>
#include <numbers>

#include "lib/alignment/angles.h"
#include "lib/alignment/plan_geometry.h"

namespace vorentis {
namespace {

constexpr double smallest_radius = 1e-4;
constexpr double largest_radius = 1e9;
/// Courses that differ by less than half a second are shown, and treated, as being in line.
constexpr double smallest_deflection = to_radians(0.5 / 3600);

/// The length of arc or chord whose angle is the degree of curve.
double degree_base(bool feet) { return feet ? 100 : 10; }

Spiral spiral_of(double length, double radius) {
    Spiral spiral;
    // Also keeps an angle of 0 out of the divisions by its sine and tangent below.
    if (length < 1e-9) return spiral;
    spiral.length = length;
    // Curvature grows evenly from 0 to 1 / radius, so the turn is half that of an arc of the same
    // length: 60 on a radius of 300 gives 0.1, with a shift of about 0.5 and an abscissa of about
    // 30.
    spiral.angle = length / (2 * radius);
    spiral.along = FNSPIRALX(length, spiral.angle);
    spiral.offset = FNSPIRALY(length, spiral.angle);
    spiral.shift = spiral.offset - radius * (1 - std::cos(spiral.angle));
    spiral.abscissa = spiral.along - radius * std::sin(spiral.angle);
    spiral.long_tangent = spiral.along - spiral.offset / std::tan(spiral.angle);
    spiral.short_tangent = spiral.offset / std::sin(spiral.angle);
    return spiral;
}

CircularArc arc_of(double radius, double angle) {
    const double tangent = radius * std::tan(angle / 2);
    return {.angle = angle,
            .tangent = tangent,
            .length = radius * angle,
            .chord = 2 * radius * std::sin(angle / 2),
            .external = tangent * std::tan(angle / 4),
            .ordinate = radius * (1 - std::cos(angle / 2))};
}

double tangent_length(double radius, double deflection, const Spiral& near, const Spiral& far) {
    // Unequal shifts move the arc off the bisector; courses in line have no bisector to leave.
    const double skew = deflection < smallest_deflection ? 0 : (far.shift - near.shift) / std::sin(deflection);
    return (radius + near.shift) * std::tan(deflection / 2) + skew + near.abscissa;
}

double solve_radius(CurveQuantity quantity, double value, double deflection, double spirals, bool feet) {
    // Tangent, chord, external and ordinate grow in proportion to the radius, so dividing a value
    // by its size at radius 1 gives the radius.
    const CircularArc unit = arc_of(1, deflection);
    switch (quantity) {
    case CurveQuantity::arc_degree: return degree_base(feet) / to_radians(value);
    case CurveQuantity::chord_degree: return degree_base(feet) / 2 / std::sin(to_radians(value) / 2);
    case CurveQuantity::tangent: return value / unit.tangent;
    // Each spiral takes half its length off the arc: a length of 250 with 100 of spirals at 0.5
    // radians gives 300 / 0.5 = 600.
    case CurveQuantity::length: return (value + spirals / 2) / deflection;
    case CurveQuantity::chord: return value / unit.chord;
    case CurveQuantity::external: return value / unit.external;
    case CurveQuantity::ordinate: return value / unit.ordinate;
    default: return value;
    }
}

}  // namespace

HorizontalCurve curve_from_radius(double radius, double deflection, double spiral_in, double spiral_out) {
    if (radius < smallest_radius || turns_right_round(deflection)) return {};
    deflection = std::abs(deflection);
    HorizontalCurve curve{.radius = radius, .in = spiral_of(spiral_in, radius), .out = spiral_of(spiral_out, radius)};
    curve.arc = arc_of(radius, deflection - curve.in.angle - curve.out.angle);
    curve.in.tangent = tangent_length(radius, deflection, curve.in, curve.out);
    curve.out.tangent = tangent_length(radius, deflection, curve.out, curve.in);
    return curve;
}

bool turns_right_round(double deflection) { return std::abs(deflection) > std::numbers::pi - smallest_deflection; }

bool defines_simple_curve(CurveQuantity quantity) {
    // Relies on chord, external and ordinate standing last in the enum.
    return quantity == CurveQuantity::tangent || quantity >= CurveQuantity::chord;
}

std::optional<double> radius_from(CurveQuantity quantity, double value, double deflection, double spirals, bool feet) {
    deflection = std::abs(deflection);
    // Courses in line take no curve either.
    const bool turns = deflection >= smallest_deflection && !turns_right_round(deflection);
    // A length of 0 is let through, since two spirals can meet without an arc between them;
    // without spirals it gives radius 0, which is refused below.
    if (!turns || (value == 0 && quantity != CurveQuantity::length)) return std::nullopt;
    const double radius = solve_radius(quantity, value, deflection, spirals, feet);
    if (radius < smallest_radius || radius > largest_radius) return std::nullopt;
    return radius;
}

double arc_degree(double radius, bool feet) { return to_degrees(degree_base(feet) / radius); }

std::optional<double> chord_degree(double radius, bool feet) {
    const double half_chord = degree_base(feet) / 2;
    // The margin keeps the argument of the arcsine below 1.
    if (radius < half_chord + 0.001) return std::nullopt;
    return to_degrees(2 * std::asin(half_chord / radius));
}

std::string arc_degree_text(double radius, bool feet) { return FNDMS(arc_degree(radius, feet)); }

std::string chord_degree_text(double radius, bool feet) {
    const auto degrees = chord_degree(radius, feet);
    return degrees ? FNDMS(*degrees) : " UNDEFINED";
}

}  // namespace vorentis
