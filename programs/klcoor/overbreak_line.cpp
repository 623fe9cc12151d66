#include "programs/klcoor/overbreak_line.h"

#include <algorithm>
#include <cmath>

#include "programs/klcoor/ground_side.h"

namespace vorentis::klcoor {
namespace {

/// Where the last segment of a line ends when it is drawn out far enough to reach any ground.
SectionPoint prolonged_end(const Polyline& line, Side side, double TOL) {
    constexpr double reach = 1000;
    const SectionPoint from = line[line.size() - 2];
    const SectionPoint end = line.back();
    const double run = std::abs(end.offset - from.offset);
    if (run < TOL) return {end.offset, end.elevation + reach};
    return {end.offset + outward(side) * reach, end.elevation + (end.elevation - from.elevation) * reach / run};
}

/// The hinge, then the slopes set back. A slope without length would give the last segment no direction.
void set_back(const CaughtSide& caught, double across, double TOL, Polyline& line) {
    line.assign(1, caught.line[caught.hinge]);
    for (std::size_t i = caught.hinge; i < caught.line.size(); ++i) {
        const SectionPoint point{caught.line[i].offset + across, caught.line[i].elevation};
        const double step = std::hypot(point.offset - line.back().offset, point.elevation - line.back().elevation);
        if (line.size() <= 2 || step > TOL) line.push_back(point);
    }
}

}  // namespace

Polyline OBREAKLINE(const CaughtSide& caught, Side side, double distance, const Polyline& ground, double TOL,
                    DESERRS& errors) {
    Polyline line;
    OBREAKLINE(caught, side, distance, ground, TOL, errors, line);
    return line;
}

void OBREAKLINE(const CaughtSide& caught, Side side, double distance, const Polyline& ground, double TOL,
                DESERRS& errors, Polyline& line) {
    line.clear();
    if (caught.kind != Earthwork::cut) return;
    set_back(caught, outward(side) * distance, TOL, line);
    line.back() = prolonged_end(line, side, TOL);

    // The line ends on the first of its segments that meets the ground.
    const GroundSide surface(ground, side, TOL);
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (const auto hit = surface.crossing(line[i - 1], line[i])) {
            line[i] = *hit;
            line.resize(i + 1);
            return;
        }
    }
    errors.mark(DesignError::no_catch_point, side);
    surface.cut_at_end_of_survey(line);
}

PerSide<Polyline> overbreak_sides(const Polyline& surface) {
    PerSide<Polyline> sides;
    for (const SectionPoint point : surface) sides[point.offset < 0 ? Side::left : Side::right].push_back(point);
    std::ranges::reverse(sides[Side::left]);
    return sides;
}

void recut_overbreak(Polyline& line, Side side, const Polyline& ground, double TOL) {
    if (line.size() < 2 || ground.size() < 2) return;
    const auto hit = GroundSide(ground, side, TOL).crossing(line[line.size() - 2], prolonged_end(line, side, TOL));
    if (hit) line.back() = *hit;
}

}  // namespace vorentis::klcoor
