#pragma once

// A template is a typical cross-section of the design, measured from the centre line and the profile grade.

#include <array>
#include <vector>

namespace vorentis {

enum class Side { left, right };
enum class Detail { cut, fill };

inline constexpr std::array both_sides{Side::left, Side::right};
inline constexpr std::array both_details{Detail::cut, Detail::fill};

/// The sign of the offsets on a side.
constexpr int outward(Side side) { return side == Side::left ? -1 : 1; }
constexpr Side opposite(Side side) { return side == Side::left ? Side::right : Side::left; }

/// One value for each of the two sides, or for each of the two details.
template <typename Choice, typename Held>
struct OnePer {
    std::array<Held, 2> values{};

    Held& operator[](Choice choice) { return values[static_cast<int>(choice)]; }
    const Held& operator[](Choice choice) const { return values[static_cast<int>(choice)]; }
    bool operator==(const OnePer&) const = default;
};

template <typename Held>
using PerSide = OnePer<Side, Held>;
template <typename Held>
using PerDetail = OnePer<Detail, Held>;

/// The transition-control codes to which the system gives a meaning.
namespace control {
constexpr int none = 0;
constexpr int centre_line = 1;
constexpr int superelevation_limit = 2;
constexpr int toe_of_foreslope = 3;
}  // namespace control

/// A point of a template.
struct TMPLPOINT {
    double x = 0;  ///< offset: negative on the left
    double y = 0;  ///< height above the profile grade
    int code = 0;  ///< transition control: points of like code are paired between two templates
    bool operator==(const TMPLPOINT&) const = default;
};

/// One side of a surface, from the centre outward. On either side it starts with the centre point.
using TemplateLine = std::vector<TMPLPOINT>;
constexpr int max_template_points = 15;

/// A slope from the hinge point towards the ground.
struct SIDESLOPE {
    double angle = 0;      ///< radians from the horizontal, looking outward; positive rises
    double max_depth = 0;  ///< the deepest cut or fill it serves; a single slope ignores it
    bool operator==(const SIDESLOPE&) const = default;
};

using SlopeTable = std::vector<SIDESLOPE>;
constexpr int max_side_slopes = 10;

/// The depth of the last depth-controlled slope, and of the default slope under right-of-way control.
constexpr double unlimited_depth = 10000;
/// The depth that marks the steepest slope allowed under right-of-way control.
constexpr double maximum_slope_depth = 11000;

enum class SlopeKind { single, depth_controlled, right_of_way_controlled };

/// The kind of a table is not stored: its length and its depths tell it.
SlopeKind kind_of(const SlopeTable& slopes);

/// A whole template: `surfaces[0][Detail::cut][Side::left]` is the left half of the finished grade in cut.
struct TEMPLATE {
    /// The design surfaces from the top down, less an overbreak surface.
    std::vector<PerDetail<PerSide<TemplateLine>>> surfaces;
    /// The angles of a cut inside the layers under the ground, the lowest layer first.
    PerSide<std::vector<double>> special_slopes;
    PerDetail<PerSide<SlopeTable>> side_slopes;
    double overbreak = 0;

    bool operator==(const TEMPLATE&) const = default;
};

}  // namespace vorentis
