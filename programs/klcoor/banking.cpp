#include "programs/klcoor/banking.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "lib/alignment/curve.h"
#include "lib/alignment/equations.h"
#include "lib/sections/geometry.h"

namespace vorentis::klcoor {
namespace {

Polyline::const_iterator continuation(const Polyline& layer, SectionPoint end, Side side, double TOL) {
    const auto joint = std::ranges::find_if(layer, [&](SectionPoint point) {
        return std::abs(point.offset - end.offset) < TOL && std::abs(point.elevation - end.elevation) < TOL;
    });
    if (joint != layer.end()) return joint + 1;
    return std::ranges::find_if(layer,
                                [&](SectionPoint point) { return outward(side) * (point.offset - end.offset) > -TOL; });
}

/// Builds the outline of one side in room that is used again.
void outline_of(const StationTemplate& design, Detail detail, Side side, double TOL, Outline& outline) {
    Polyline& points = outline.points;
    points = design.layers.front()[detail][side];
    for (std::size_t layer = 1; layer <= design.earthwork; ++layer) {
        const Polyline& line = design.layers[layer][detail][side];
        points.insert(points.end(), continuation(line, points.back(), side, TOL), line.end());
    }
    const double limit = design.SUPLIM[detail][side];
    const auto at_limit =
        std::ranges::find_if(points, [&](SectionPoint point) { return std::abs(point.offset - limit) < TOL; });
    const bool found = at_limit != points.end() && std::abs(limit) > TOL;
    outline.limit = found ? at_limit - points.begin() : 0;
}

/// The cross slope that a side is rotated to. The outside leads; the inside follows once the section is a plane.
double cross_slope(const BankedCurve& curve, double station, Side side, double own_normal, double outside_normal) {
    const double crown = outside_normal;
    const double full = -curve.MSE / 100;
    const std::array outside_slopes{crown, 0.0, -crown, full, full, -crown, 0.0, crown};

    std::size_t stage = 1;
    while (stage < 7 && station > curve.stations[stage]) ++stage;
    const double length = curve.stations[stage] - curve.stations[stage - 1];
    const double fraction = length > 0 ? std::clamp((station - curve.stations[stage - 1]) / length, 0.0, 1.0) : 1;
    const double outside = std::lerp(outside_slopes[stage - 1], outside_slopes[stage], fraction);

    if (side == curve.outside) return outside;
    return stage >= 3 && stage <= 5 ? -outside : own_normal;
}

/// How far each outline point rises, as the elevations of a line over the distances from the centre. Up to the
/// limit the outside is only raised and the inside only lowered; what lies beyond moves with the limit.
void rise_of(const Outline& outline, double slope, bool is_outside, Polyline& rise) {
    rise.clear();
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        const double distance = std::abs(outline.points[i].offset);
        const double to_plane = outline.points.front().elevation - slope * distance - outline.points[i].elevation;
        const double allowed = is_outside ? std::max(to_plane, 0.0) : std::min(to_plane, 0.0);
        rise.push_back({distance, i <= outline.limit ? allowed : rise.back().elevation});
    }
}

/// How far the outline rises at a distance from the centre. What lies beyond its end moves with its end.
double rise_at(const Polyline& rise, double distance, double TOL) {
    return SURFELEV(std::min(distance, rise.back().offset), rise, TOL);
}

/// Gives a line a point at a distance from the centre where the rise bends between two of its points, or else a
/// layer would not keep its thickness under the bend. The index of the new point, if any.
std::optional<std::size_t> add_bend(Polyline& line, double distance, Side side, const Polyline& rise, double TOL) {
    const auto next = std::ranges::find_if(line, [&](SectionPoint point) { return std::abs(point.offset) > distance; });
    if (next == line.begin() || next == line.end()) return std::nullopt;
    const SectionPoint from = *(next - 1);
    const SectionPoint to = *next;
    if (std::abs(from.offset) > distance - TOL || std::abs(to.offset) < distance + TOL) return std::nullopt;
    const auto rising = [&](SectionPoint point) {
        return SectionPoint{std::abs(point.offset), rise_at(rise, std::abs(point.offset), TOL)};
    };
    if (std::abs(rise_at(rise, distance, TOL) - SECTELEV(distance, rising(from), rising(to), TOL)) <= TOL) {
        return std::nullopt;
    }
    const double offset = outward(side) * distance;
    const auto added = line.insert(next, {offset, SECTELEV(offset, from, to, TOL)});
    return static_cast<std::size_t>(added - line.begin());
}

/// Whether the rise bends at one of its points.
bool bends_at(const Polyline& rise, std::size_t i, double TOL) {
    return i > 0 && i + 1 < rise.size() &&
           std::abs(rise[i].elevation - SECTELEV(rise[i].offset, rise[i - 1], rise[i + 1], TOL)) > TOL;
}

/// Gives every layer of a detail and side a point under a bend of the outline where it needs one.
void add_bends(StationTemplate& design, Detail detail, Side side, const Polyline& rise, double distance, double TOL) {
    for (std::size_t layer = 0; layer < design.layers.size(); ++layer) {
        const auto added = add_bend(design.layers[layer][detail][side], distance, side, rise, TOL);
        std::optional<std::size_t>& toe = design.TOE[side];
        const bool holds_toe = layer == design.earthwork && detail == Detail::cut && toe;
        if (added && holds_toe && *added <= *toe) ++*toe;
    }
}

/// Moves every layer with the outline above it, each with a point under every bend of the outline.
void SUPERAPPLY(StationTemplate& design, Detail detail, Side side, const Polyline& rise, double TOL) {
    for (std::size_t i = 0; i < rise.size(); ++i) {
        if (bends_at(rise, i, TOL)) add_bends(design, detail, side, rise, rise[i].offset, TOL);
    }
    for (auto& layer : design.layers) {
        for (SectionPoint& point : layer[detail][side]) point.elevation += rise_at(rise, std::abs(point.offset), TOL);
    }
}

void bank_detail(StationTemplate& design, Detail detail, const BankedCurve& curve, double station, double TOL,
                 DESERRS& errors, BankingBuffers& buffers) {
    PerSide<Outline>& outlines = buffers.outlines;
    for (const Side side : both_sides) outline_of(design, detail, side, TOL, outlines[side]);
    for (const Side side : both_sides) {
        const Outline& own = outlines[side];
        if (own.limit == 0) {
            errors.mark(DesignError::superelevation_impossible, side);
            continue;
        }
        const Outline& leading = outlines[curve.outside].limit > 0 ? outlines[curve.outside] : own;
        const double slope = cross_slope(curve, station, side, own.normal_cross_slope(), leading.normal_cross_slope());
        rise_of(own, slope, side == curve.outside, buffers.rise);
        SUPERAPPLY(design, detail, side, buffers.rise, TOL);
    }
}

}  // namespace

std::vector<BankedCurve> banked_curves(const ElementTable& elements,
                                       const std::vector<Superelevation>& superelevation) {
    std::vector<BankedCurve> curves;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // A flat PI is left out, or it would hide the transition of a neighbour that reaches it. So is a curve that
        // is kept but not built, between courses that turn right round: the road does not turn there.
        if (superelevation[i].MSE == 0 || turns_right_round(elements[i].deflection)) continue;
        const TransitionStations in = transition_in(elements[i], superelevation[i]);
        const TransitionStations out = transition_out(elements[i], superelevation[i]);
        curves.push_back({{in.start, in.PX, in.PY, in.MS, out.MS, out.PY, out.PX, out.start},
                          superelevation[i].MSE,
                          elements[i].turn == Turn::right ? Side::left : Side::right});
    }
    return curves;
}

void SUPERELEV(StationTemplate& design, const std::vector<BankedCurve>& curves, double station, double TOL,
               DESERRS& errors, BankingBuffers& buffers) {
    const auto curve = std::ranges::find_if(curves, [&](const BankedCurve& candidate) {
        return at_or_after(station, candidate.stations.front()) && at_or_before(station, candidate.stations.back());
    });
    if (curve == curves.end()) return;
    for (const Detail detail : both_details) bank_detail(design, detail, *curve, station, TOL, errors, buffers);
}

void SUPERELEV(StationTemplate& design, const std::vector<BankedCurve>& curves, double station, double TOL,
               DESERRS& errors) {
    BankingBuffers buffers;
    SUPERELEV(design, curves, station, TOL, errors, buffers);
}

}  // namespace vorentis::klcoor
