/*
 * Converts slopes between angles and the two forms that users type, keeps slope tables in order of
 * depth, and lays slopes out as segments for the picture. Angles are in radians, measured from the
 * outward horizontal, so a rising slope is positive on either side.
 */
#include "programs/kltemp/slopes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorentis::kltemp {
namespace {

constexpr double special_slope_length = 10;
constexpr double side_slope_length = 20;

std::optional<double> quotient(double dividend, double divisor, double least_divisor) {
    if (std::abs(divisor) < least_divisor) return std::nullopt;
    // A right angle stored as a single has a run of about -4.4e-8. Its H/V is rounded to 0, while
    // its %S, near -2.3e9, falls to the range check.
    const double value = dividend / divisor;
    if (value < lowest_value || value > highest_value) return std::nullopt;
    // A right angle that was stored as a single is not quite one.
    return std::abs(value) < 1e-5 ? 0 : value;
}

SlopeForms forms_of(double run, double rise, double least_length) {
    return {quotient(run, rise, least_length), quotient(100 * rise, run, least_length)};
}

}  // namespace

SlopeForms forms_of(double angle) { return forms_of(std::cos(angle), std::sin(angle), 1e-9); }

SlopeForms forms_between(const TMPLPOINT& from, const TMPLPOINT& to, Side side) {
    // On the left, from (-10, 0) to (-14, -2) is a run of 4 and a rise of -2: H/V -2, %S -50.
    // Points that coincide have neither form.
    return forms_of(outward(side) * (to.x - from.x), to.y - from.y, 0.0001);
}

double angle_from_run(double run_per_rise, Detail detail) {
    // A run of 0 cannot be divided by and carries no sign, so the detail decides between up and
    // down.
    if (run_per_rise != 0) return std::atan(1 / run_per_rise);
    return (detail == Detail::cut ? 1 : -1) * std::numbers::pi / 2;
}

double angle_from_percent(double percent) { return std::atan(percent / 100); }

int sort_by_depth(SlopeTable& slopes, int followed) {
    // Each slope is exchanged with every later, shallower one. Slopes of equal depth can change places this way, and
    // the design takes the first slope that covers the cut, so this order, not a stable one, is the stored design.
    const auto count = static_cast<int>(slopes.size());
    for (int first = 0; first + 1 < count; ++first) {
        for (int later = first + 1; later < count; ++later) {
            if (slopes[first].max_depth <= slopes[later].max_depth) continue;
            std::swap(slopes[first], slopes[later]);
            // The followed index moves with its slope on each exchange. The default of -1 matches
            // no index, so nothing is followed.
            if (followed == first) {
                followed = later;
            } else if (followed == later) {
                followed = first;
            }
        }
    }
    return followed;
}

int add_slope(SlopeTable& slopes, SIDESLOPE slope) {
    // Must come before the sort, since a single slope is entered with depth 0 and would go first.
    // Adding one of depth 15 puts the new slope at index 0 and the old one, now unlimited, at
    // index 1.
    if (slopes.size() == 1) slopes.front().max_depth = unlimited_depth;
    slopes.push_back(slope);
    return sort_by_depth(slopes, static_cast<int>(slopes.size()) - 1);
}

int special_slope_count(const TEMPLATE& design, Detail detail, Side side) {
    return detail == Detail::cut ? static_cast<int>(design.special_slopes[side].size()) : 0;
}

std::vector<Segment> slope_segments(const TEMPLATE& design, Detail detail, Side side, TMPLPOINT hinge) {
    std::vector<Segment> segments;
    const auto add = [&](double angle, double length) {
        segments.push_back(
            {hinge, {hinge.x + length * outward(side) * std::cos(angle), hinge.y + length * std::sin(angle)}});
    };
    for (int index = 0; index < special_slope_count(design, detail, side); ++index) {
        add(design.special_slopes[side][index], special_slope_length);
        // The lambda reads hinge by reference, so this moves the start of the next slope. A
        // special wall from (30, 5) ends at (30, 15), and every side slope then starts there.
        hinge = segments.back().to;
    }
    for (const SIDESLOPE& slope : design.side_slopes[detail][side]) add(slope.angle, side_slope_length);
    return segments;
}

}  // namespace vorentis::kltemp
