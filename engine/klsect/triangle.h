#pragma once

// Where a section line meets the triangles of a map, and how high the ground is there.

#include <array>
#include <optional>

#include "engine/klsect/section.h"

namespace vorentis::klsect {

/// Nearer than this to a line is on it: half of the last decimal that the engine writes. It takes in the rounding
/// of the caller's coordinates, so that a line along the very edge of a map still finds it.
constexpr double on_line_tolerance = 0.0005;

/// The rise of the ground for each unit east and each unit north.
struct Gradient {
    double east = 0, north = 0;
};

/// A point of the map, in map units.
struct MapPoint {
    Position position;
    double elevation = 0;
    std::optional<Gradient> gradient;
};

/// A map point as seen from a section line. Within the tolerance, its offset is exactly 0.
struct Corner {
    const MapPoint* point = nullptr;
    double station = 0, offset = 0;
};

using Triangle = std::array<Corner, 3>;
/// A place in a triangle: the share of each corner in it. The shares add up to 1.
using Weights = std::array<double, 3>;

/// Places a point by station and offset.
Corner DISTST(const SectionLine& line, const MapPoint& point);

struct Crossing {
    double station;
    double fraction;  ///< of the way along the edge
};

/// Where the endless line crosses an edge between its ends. An end that lies on the line is no crossing.
std::optional<Crossing> KANTST(const Corner& from, const Corner& to);

/// The stretch of the endless line that lies in a triangle; a single point where it only touches a corner.
struct Passage {
    struct End {
        double station;
        Weights weights;
    };
    End entry, exit;
};

std::optional<Passage> TRITST(const Triangle& triangle);

/// The place in the triangle that has this station, if the passage holds it. No area is divided by, so the
/// thinnest sliver gives a place inside itself.
std::optional<Weights> QPTEST(const Passage& passage, double station);

/// The elevation along an edge: the cubic that has the elevations and slopes of its ends.
double ZIEPRO(const MapPoint& from, const MapPoint& to, double fraction);

/// The elevation inside a triangle: Zienkiewicz's nine-parameter cubic, which is exact for a quadratic surface
/// and meets `ZIEPRO` along the edges. Where no corner has a slope it is the triangle's plane.
double ZIENKO(const Triangle& triangle, const Weights& weights);

}  // namespace vorentis::klsect
