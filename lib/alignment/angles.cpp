/*
 * Translates the directions of courses between azimuths and the kinds of `CourseKind`, and angles
 * between degrees and text. `azimuth_of` turns a direction into an azimuth and `FNANGLE` turns it
 * back; both settle angles through `within_circle`, so the comparisons that pick a quadrant or a
 * side see exact multiples of 90. Angles are rounded to whole seconds both when shown and when
 * typed.
 */
#include "lib/alignment/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

// In the order of `CourseKind`: `kind_text` uses the enumerator as index, and `kind_from_text`
// casts the position found back.
constexpr std::array<std::string_view, 9> kind_texts{"NE", "NW", "SE", "SW", "AZ", "DL", "DR", "AL", "AR"};

/// Brings an angle into [0, 360). The noise of computed coordinates must not turn 90 into a hair more, which is
/// another quadrant, nor 0 into 360.
double within_circle(double degrees) {
    constexpr double noise = 1e-7;
    // Snapping comes before wrapping, so 359.99999999 becomes 360 and then 0. The floor also lifts
    // negative angles: -30 becomes 330.
    const double quadrant_line = 90 * std::round(degrees / 90);
    if (std::abs(degrees - quadrant_line) < noise) degrees = quadrant_line;
    return degrees - 360 * std::floor(degrees / 360);
}

// Needs an azimuth in [0, 360). The lines between quadrants go to NE or SW: 90 is NE 90, 180 is SW
// 0 and 270 is SW 90.
CourseDirection bearing(double azimuth) {
    if (azimuth <= 90) return {CourseKind::NE, azimuth};
    if (azimuth < 180) return {CourseKind::SE, 180 - azimuth};
    if (azimuth <= 270) return {CourseKind::SW, azimuth - 180};
    return {CourseKind::NW, 360 - azimuth};
}

}  // namespace

std::string FNDMS(double degrees) {
    require(std::isfinite(degrees), Fault::overflow);
    // Rounded once, so that minutes and seconds cannot disagree. The form has room for three digits of degrees.
    const int seconds = static_cast<int>(std::fmod(std::round(std::abs(degrees) * 3600), 1000 * 3600));
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%3dD%02d'%02d\"", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text.data();
}

std::optional<double> angle_from_text(std::string_view text) {
    struct Figure {
        char mark;
        double highest;
        double per_degree;
    };
    if (text.find('D') == std::string_view::npos) return std::nullopt;
    double degrees = 0;
    // Each mark is sought after the one before, and the first one missing ends the search:
    // `12D30"` gives 12.
    for (const Figure& figure : {Figure{'D', 999, 1}, Figure{'\'', 59, 60}, Figure{'"', 59, 3600}}) {
        const std::size_t mark = text.find(figure.mark);
        if (mark == std::string_view::npos) break;
        const double value = leading_number(text.substr(0, mark));
        if (value < 0 || value >= figure.highest + 1) return std::nullopt;
        degrees += value / figure.per_degree;
        text.remove_prefix(mark + 1);
    }
    // What is used is what the ten characters will show.
    const double rounded = std::round(degrees * 3600) / 3600;
    return rounded < 1000 ? std::optional(rounded) : std::nullopt;
}

std::string_view kind_text(CourseKind kind) { return kind_texts[static_cast<std::size_t>(kind)]; }

std::optional<CourseKind> kind_from_text(std::string_view text) {
    const auto found = std::find(kind_texts.begin(), kind_texts.end(), text);
    if (found == kind_texts.end()) return std::nullopt;
    return static_cast<CourseKind>(found - kind_texts.begin());
}

// Relies on the four relative kinds standing last in the enum.
bool needs_back_course(CourseKind kind) { return kind >= CourseKind::DL; }

double azimuth_of(CourseDirection direction, double back_azimuth) {
    const double angle = direction.degrees;
    switch (direction.kind) {
    case CourseKind::NW: return within_circle(360 - angle);
    case CourseKind::SE: return within_circle(180 - angle);
    case CourseKind::SW: return within_circle(180 + angle);
    case CourseKind::DL: return within_circle(back_azimuth - angle);
    case CourseKind::DR: return within_circle(back_azimuth + angle);
    case CourseKind::AL: return within_circle(back_azimuth + 180 - angle);
    case CourseKind::AR: return within_circle(back_azimuth + 180 + angle);
    default: return within_circle(angle);
    }
}

CourseDirection FNANGLE(CourseKind kind, double azimuth, double back_azimuth) {
    // Azimuth 110 after 100 gives 180 - 110 + 100 = 170 to the left, hence 190 to the right and a
    // deflection of 10 to the right. Straight on gives 180, which becomes DR 0.
    const double angle_left = within_circle(180 - azimuth + back_azimuth);
    switch (kind) {
    case CourseKind::AZ: return {kind, within_circle(azimuth)};
    case CourseKind::AL: return {kind, angle_left};
    case CourseKind::AR: return {kind, within_circle(360 - angle_left)};
    case CourseKind::DL:
    case CourseKind::DR: return {angle_left > 180 ? CourseKind::DL : CourseKind::DR, std::abs(angle_left - 180)};
    default: return bearing(within_circle(azimuth));
    }
}

}  // namespace vorentis
