#include "programs/klrofw/right_of_way.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vorentis::klrofw {
namespace {

/// The stations at which a line from one station to another needs points to follow the curves in between.
std::vector<double> stations_along_curves(const ElementTable& elements, double from, double to, double step) {
    std::vector<double> stations;
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        const double curve_start = elements[i].TS.station;
        const double curve_end = elements[i].ST.station;
        if (curve_start > to) break;
        if (curve_end <= from) continue;
        if (curve_start > from) stations.push_back(curve_start);
        const double start = std::max(curve_start, from);
        for (int steps = 1; start + steps * step <= to; ++steps) {
            stations.push_back(std::min(start + steps * step, curve_end));
            if (stations.back() == curve_end) break;
        }
    }
    return stations;
}

std::vector<COWREC> line_points(const std::vector<ROWPIREC>& pis, Side side, const ElementTable& elements,
                                double step) {
    std::vector<COWREC> points;
    for (std::size_t i = 0; i < pis.size(); ++i) {
        const ROWPIREC& pi = pis[i];
        if (!pi.restricted()) {
            points.emplace_back();
            continue;
        }
        const bool follows = pi.follows_curves && i > 0 && pis[i - 1].restricted();
        std::vector<double> stations;
        if (follows) stations = stations_along_curves(elements, pis[i - 1].station, pi.station, step);
        stations.push_back(pi.station);
        for (const double station : stations) {
            const PlanPoint point = STAPOS(elements, station).at_offset(outward(side) * pi.offset);
            points.push_back({point.east, point.north, true});
        }
    }
    return points;
}

/// A point as it is seen from a cross-section.
struct Sighting {
    double ahead;   ///< of the section line, in the direction of travel
    double offset;  ///< outward from the centre line
};

struct Crossing {
    double offset;
    /// The segment runs against the direction of travel, as the lines of a hairpin's other leg do.
    bool oncoming;
};

std::optional<Crossing> crossing_of(Sighting from, Sighting to, double TOL) {
    if (std::min(from.ahead, to.ahead) > TOL || std::max(from.ahead, to.ahead) < -TOL) return std::nullopt;
    const double advance = to.ahead - from.ahead;
    // A jog along the section line itself: the segments on either side of it give its two offsets.
    if (std::abs(advance) < TOL) return std::nullopt;
    const double share = std::clamp(-from.ahead / advance, 0.0, 1.0);
    return Crossing{std::lerp(from.offset, to.offset, share), advance < 0};
}

}  // namespace

RightOfWayPlan ROWCOORD(const RightOfWayLines& lines, const Alignment& basis, bool feet) {
    const PlanPoint origin = basis.front().point;
    const ElementTable elements = ALIGNGEOM(basis, origin);
    const double step = feet ? 10 : 5;
    return {origin.east,
            origin.north,
            lines.header.buffer,
            lines.header.control,
            line_points(lines.left, Side::left, elements, step),
            line_points(lines.right, Side::right, elements, step)};
}

double ROWCROSS(const std::vector<COWREC>& line, Side side, const StationPosition& section, double TOL) {
    const double cosine = std::cos(section.normal);
    const double sine = std::sin(section.normal);
    const auto sight = [&](const COWREC& point) {
        const PlanPoint away = PlanPoint{point.x, point.y} - section.point;
        return Sighting{away.north * cosine - away.east * sine,
                        outward(side) * (away.east * cosine + away.north * sine)};
    };

    Crossing nearest{unrestricted_offset, false};
    double nearest_gap = unrestricted_offset;
    const COWREC* previous = nullptr;
    for (const COWREC& point : line) {
        if (!point.on_line) continue;
        const COWREC* from = std::exchange(previous, &point);
        const auto crossing = from ? crossing_of(sight(*from), sight(point), TOL) : std::nullopt;
        // The outer line of the other leg lies across the centre line, but it has not crossed the road.
        if (!crossing || (crossing->oncoming && crossing->offset < 0)) continue;
        if (from + 1 != &point) {
            nearest_gap = std::min(nearest_gap, std::abs(crossing->offset));
        } else if (std::abs(crossing->offset) < std::abs(nearest.offset)) {
            nearest = *crossing;
        }
    }
    // Nor is the other leg's inner line a limit where it is seen through a gap.
    return nearest.oncoming && nearest_gap < nearest.offset ? unrestricted_offset : nearest.offset;
}

RightOfWayOffsets offsets_at(const RightOfWayPlan& plan, const Alignment& design, const std::vector<double>& stations,
                             double TOL) {
    const ElementTable elements = ALIGNGEOM(design, {plan.origin_easting, plan.origin_northing});
    // To a millionth, so that a line through the centre line is stored as 0, not as what the sines leave over.
    const auto tidy = [](double offset) { return std::round(offset * 1e6) / 1e6 + 0.0; };
    RightOfWayOffsets offsets{plan.buffer, plan.control, {}};
    for (const double station : stations) {
        const StationPosition section = STAPOS(elements, station);
        offsets.sections.push_back({tidy(ROWCROSS(plan.left, Side::left, section, TOL)),
                                    tidy(ROWCROSS(plan.right, Side::right, section, TOL))});
    }
    return offsets;
}

}  // namespace vorentis::klrofw
