#pragma once

// The elements of one horizontal curve: a circular arc between two clothoid spirals, which may be unequal or absent.

#include <optional>
#include <string>

namespace vorentis {

/// One end of a curve. Without a spiral everything but `tangent` is 0.
struct Spiral {
    double length = 0;         ///< Ls
    double angle = 0;          ///< how far the spiral turns, in radians
    double along = 0;          ///< X: its circular end, measured along the tangent
    double offset = 0;         ///< Y: and square to it
    double shift = 0;          ///< P: how far the arc is set in from the tangent
    double abscissa = 0;       ///< K: from the spiral's tangent end to the shifted PC
    double long_tangent = 0;   ///< LT
    double short_tangent = 0;  ///< ST
    double tangent = 0;        ///< T: from the PI to the TS, or to the ST

    bool exists() const { return length > 0; }
    /// How far the spiral has turned at a distance from its tangent end.
    double angle_at(double run) const { return exists() ? angle * (run / length) * (run / length) : 0; }
};

/// The circular part. Its angle and length are negative when the spirals turn further than the courses do.
struct CircularArc {
    double angle = 0;     ///< in radians
    double tangent = 0;   ///< T
    double length = 0;    ///< L
    double chord = 0;     ///< C
    double external = 0;  ///< E
    double ordinate = 0;  ///< M, the middle ordinate
};

/// All 0 at a PI without a curve.
struct HorizontalCurve {
    double radius = 0;
    CircularArc arc;
    Spiral in;
    Spiral out;

    bool exists() const { return radius > 0; }
};

/// The curve at a deflection (radians, either sign). A radius next to 0 gives no curve, whatever the spirals, and so
/// do courses that turn right round: a radius stored with them, from before a course was changed, is not built.
HorizontalCurve curve_from_radius(double radius, double deflection, double spiral_in, double spiral_out);

/// The quantities by which a curve can be given. The degrees of curve are in degrees.
enum class CurveQuantity { arc_degree, chord_degree, tangent, radius, length, chord, external, ordinate };

/// Courses that turn right round, within half a second: their tangents never meet, and no curve joins them.
bool turns_right_round(double deflection);

/// Whether the quantity defines a curve without spirals.
bool defines_simple_curve(CurveQuantity quantity);

/// The radius that gives a quantity its value; `spirals` is the sum of both spiral lengths. Nothing when no positive
/// radius does, or when the courses are in line or turn right round.
std::optional<double> radius_from(CurveQuantity quantity, double value, double deflection, double spirals, bool feet);

/// Da, the angle of 100 feet or 10 metres of arc.
double arc_degree(double radius, bool feet);
/// Dc, the angle of a chord of that length; nothing when the circle is too small to hold one.
std::optional<double> chord_degree(double radius, bool feet);

/// Da and Dc as angle texts; a Dc that does not exist is " UNDEFINED".
std::string arc_degree_text(double radius, bool feet);
std::string chord_degree_text(double radius, bool feet);

}  // namespace vorentis
