#include "lib/stations/section_line.h"

#include <algorithm>

namespace vorentis {
namespace {

/// Points closer than this in offset count as a vertical face when thinning.
constexpr double face_width = 0.1;
constexpr double face_slope = 65535;
/// A point is a break in the ground when the slope changes there by at least this share.
constexpr double least_break = 0.25;

void sort_by_offset(Polyline& points, double tolerance) {
    if (points.front().offset > points.back().offset) std::ranges::reverse(points);
    // Rounding must not decide whether the top or the foot of a wall comes first.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (std::abs(points[i].offset - points[i - 1].offset) < tolerance) points[i].offset = points[i - 1].offset;
    std::ranges::stable_sort(points, {}, &SectionPoint::offset);
}

bool repeats_one_of(const Polyline& sorted, SectionPoint point, double tolerance) {
    for (auto kept = sorted.rbegin(); kept != sorted.rend() && point.offset - kept->offset < tolerance; ++kept)
        if (std::abs(point.elevation - kept->elevation) < tolerance) return true;
    return false;
}

double slope(SectionPoint from, SectionPoint to) {
    const double run = to.offset - from.offset;
    if (run < face_width) return to.elevation > from.elevation ? face_slope : -face_slope;
    return (to.elevation - from.elevation) / run;
}

/// Whether the last point adds nothing between the one before it and the next. On a level run it always does.
bool last_is_needless(const Polyline& section, SectionPoint next) {
    if (section.size() < 2) return false;
    const double before = slope(section[section.size() - 2], section.back());
    return std::abs(slope(section.back(), next) - before) < least_break * std::abs(before);
}

}  // namespace

PlanPoint SectionLine::at(double offset, double tolerance) const {
    const auto snapped = [tolerance](double coordinate) { return std::abs(coordinate) < tolerance ? 0 : coordinate; };
    return {snapped(centre_.east + offset * cos_), snapped(centre_.north + offset * sin_)};
}

Polyline XSECSORT(Polyline points, double tolerance) {
    if (points.empty()) return points;
    sort_by_offset(points, tolerance);

    Polyline distinct;
    for (const SectionPoint point : points)
        if (!repeats_one_of(distinct, point, tolerance)) distinct.push_back(point);

    Polyline section;
    for (const SectionPoint point : distinct) {
        if (last_is_needless(section, point)) section.pop_back();
        section.push_back(point);
    }

    for (std::size_t i = 1; i < section.size(); ++i)
        if (section[i].offset - section[i - 1].offset < tolerance)
            section[i].offset = section[i - 1].offset + 2 * tolerance;
    return section;
}

}  // namespace vorentis
