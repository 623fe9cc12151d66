#include "lib/stations/section_line.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "lib/project/project.h"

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

/// How far a point lies off the chord between two others. A chord without run is a wall, which the point meets only
/// at the wall's own offset.
double gap_to_chord(SectionPoint from, SectionPoint to, SectionPoint point) {
    const double run = to.offset - from.offset;
    if (run > 0)
        return std::abs(point.elevation - std::lerp(from.elevation, to.elevation, (point.offset - from.offset) / run));
    const auto [low, high] = std::minmax(from.elevation, to.elevation);
    return std::hypot(point.offset - from.offset, point.elevation - std::clamp(point.elevation, low, high));
}

/// Thins a section from the left, leaving out each point at which the slope changes by less than a quarter. Given a
/// `ground_tolerance`, a point also stays where leaving it out would take the section farther than that from the
/// ground: from the point itself, or from one left out since the last that stays. Between two of the points the
/// ground is straight, so those are the places where the section strays from it most.
Polyline thinned(const Polyline& points, std::optional<double> ground_tolerance) {
    Polyline section;
    Polyline left_out;
    for (const SectionPoint next : points) {
        if (section.size() >= 2) {
            const SectionPoint kept = section[section.size() - 2];
            const SectionPoint candidate = section.back();
            left_out.push_back(candidate);
            const double before = slope(kept, candidate);
            const bool bends = std::abs(slope(candidate, next) - before) >= least_break * std::abs(before);
            const auto strays = [&](SectionPoint out) { return gap_to_chord(kept, next, out) > *ground_tolerance; };
            if (bends || (ground_tolerance && std::ranges::any_of(left_out, strays)))
                left_out.clear();
            else
                section.pop_back();
        }
        section.push_back(next);
    }
    return section;
}

}  // namespace

PlanPoint SectionLine::at(double offset, double tolerance) const {
    const auto snapped = [tolerance](double coordinate) { return std::abs(coordinate) < tolerance ? 0 : coordinate; };
    return {snapped(centre_.east + offset * cos_), snapped(centre_.north + offset * sin_)};
}

SortedSection XSECSORT(Polyline points, double tolerance) {
    if (points.empty()) return {};
    sort_by_offset(points, tolerance);

    Polyline distinct;
    for (const SectionPoint point : points)
        if (!repeats_one_of(distinct, point, tolerance)) distinct.push_back(point);

    // The ground is kept to the last decimal shown, ten times the tolerance.
    SortedSection sorted{thinned(distinct, 10 * tolerance)};
    if (std::ssize(sorted.points) > max_MNOP) sorted = {thinned(distinct, std::nullopt), true};

    Polyline& section = sorted.points;
    for (std::size_t i = 1; i < section.size(); ++i)
        if (section[i].offset - section[i - 1].offset < tolerance)
            section[i].offset = section[i - 1].offset + 2 * tolerance;
    return sorted;
}

}  // namespace vorentis
