#pragma once

// Angles as surveyors write them, and the nine ways to give the direction of a course. All in degrees.

#include <optional>
#include <string>
#include <string_view>

namespace vorentis {

/// An angle that is not negative as ten characters, rounded to the second: `  5D07'09"`.
std::string FNDMS(double degrees);

/// The degrees of an angle as it is typed: `12D`, `12D30'` or `12D30'15"`. Minutes or seconds that lack their mark
/// are dropped. Nothing without the "D", or with a figure out of range.
std::optional<double> angle_from_text(std::string_view text);

/// The bearings by quadrant; azimuth; deflection left or right of the course before; angle left or right of the
/// back sight.
enum class CourseKind { NE, NW, SE, SW, AZ, DL, DR, AL, AR };

std::string_view kind_text(CourseKind kind);
std::optional<CourseKind> kind_from_text(std::string_view text);
/// Whether the kind is measured from the course before, which the first course does not have.
bool needs_back_course(CourseKind kind);

struct CourseDirection {
    CourseKind kind = CourseKind::AZ;
    double degrees = 0;
};

/// The azimuth of a direction, in [0, 360); `back_azimuth` is that of the course before.
double azimuth_of(CourseDirection direction, double back_azimuth);

/// An azimuth given in another kind. A bearing takes its true quadrant and a deflection its true side.
CourseDirection FNANGLE(CourseKind kind, double azimuth, double back_azimuth);

}  // namespace vorentis
