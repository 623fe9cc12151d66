/*
 * Finds where a section line meets a triangle or an edge, and the ground's height there. `DISTST`
 * first turns map points into stations and offsets, and the other tests work on those alone. For
 * an edge, the fraction from `KANTST` goes to `ZIEPRO`; for a triangle, `TRITST` gives the
 * passage, `QPTEST` the weights at a station in it, and `ZIENKO` the elevation.
 */
#include "engine/klsect/triangle.h"

#include <algorithm>
#include <cmath>

namespace vorentis::klsect {
namespace {

/// How far the ground would rise on the way to another point if it kept its slope at the first.
/// A point without a slope aims straight at the other.
double tangent_rise(const MapPoint& from, const MapPoint& to) {
    if (!from.gradient) return to.elevation - from.elevation;
    return (to.position.east - from.position.east) * from.gradient->east +
           (to.position.north - from.position.north) * from.gradient->north;
}

/// The share of a point's own elevation in a cubic, at a place in which it has this weight.
double elevation_share(double weight) { return weight * weight * (3 - 2 * weight); }

// The first meeting becomes both ends, and later ones replace an end only when they lie beyond it.
// The corners can so come in any order, and entry never lies after exit.
void widen(std::optional<Passage>& passage, const Passage::End& end) {
    if (!passage) passage = {end, end};
    if (end.station < passage->entry.station) passage->entry = end;
    if (end.station > passage->exit.station) passage->exit = end;
}

}  // namespace

Corner DISTST(const SectionLine& line, const MapPoint& point) {
    const double offset = line.offset_of(point.position);
    // `KANTST` and `TRITST` compare offsets with exactly 0, so the tolerance has to be applied
    // here, before them.
    return {&point, line.station_of(point.position), std::abs(offset) <= on_line_tolerance ? 0 : offset};
}

std::optional<Crossing> KANTST(const Corner& from, const Corner& to) {
    // Past this test the offsets have opposite signs, so the divisor below cannot be 0. Offsets 2
    // and -6 at stations 10 and 18 give the fraction 2 / 8 = 0.25 and the station 12.
    if (from.offset * to.offset >= 0) return std::nullopt;
    const double fraction = from.offset / (from.offset - to.offset);
    return Crossing{from.station + fraction * (to.station - from.station), fraction};
}

std::optional<Passage> TRITST(const Triangle& triangle) {
    std::optional<Passage> passage;
    for (int corner = 0; corner < 3; ++corner) {
        const int next = (corner + 1) % 3;
        // A corner on the line is its own meeting, and `KANTST` refuses both edges that end there,
        // so it is not met twice. An edge along the line gives its two corners.
        const auto meeting = triangle[corner].offset == 0 ? Crossing{triangle[corner].station, 0}
                                                          : KANTST(triangle[corner], triangle[next]);
        if (!meeting) continue;
        Weights weights{};
        weights[corner] = 1 - meeting->fraction;
        weights[next] = meeting->fraction;
        widen(passage, {meeting->station, weights});
    }
    return passage;
}

std::optional<Weights> QPTEST(const Passage& passage, double station) {
    const auto& [entry, exit] = passage;
    if (station < entry.station - on_line_tolerance || station > exit.station + on_line_tolerance) return std::nullopt;
    const double length = exit.station - entry.station;
    // A passage that only touches a corner has no length, and takes the entry's weights instead of
    // a division by 0.
    const double fraction = length > 0 ? std::clamp((station - entry.station) / length, 0.0, 1.0) : 0;
    Weights weights;
    for (int corner = 0; corner < 3; ++corner) {
        weights[corner] = std::lerp(entry.weights[corner], exit.weights[corner], fraction);
    }
    return weights;
}

double ZIEPRO(const MapPoint& from, const MapPoint& to, double fraction) {
    const double rest = 1 - fraction;
    // Without slopes this is the straight line: from 10 to 20 at 0.25 the terms are 8.4375 +
    // 1.40625 + 3.125 - 0.46875 = 12.5.
    return from.elevation * elevation_share(rest) + tangent_rise(from, to) * rest * rest * fraction +
           to.elevation * elevation_share(fraction) + tangent_rise(to, from) * fraction * fraction * rest;
}

double ZIENKO(const Triangle& triangle, const Weights& weights) {
    // The bubble is 0 on every edge, which leaves the terms of `ZIEPRO` there. Inside, it makes
    // the elevation shares add up to 1: at the centroid each is 7/27 + 2/27 = 1/3.
    const double bubble = weights[0] * weights[1] * weights[2];
    double elevation = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const MapPoint& point = *triangle[corner].point;
        const double weight = weights[corner];
        elevation += point.elevation * (elevation_share(weight) + 2 * bubble);
        for (const int other : {(corner + 1) % 3, (corner + 2) % 3}) {
            elevation += tangent_rise(point, *triangle[other].point) * (weight * weight * weights[other] + bubble / 2);
        }
    }
    return elevation;
}

}  // namespace vorentis::klsect
