/*
 * Plane geometry on east and north coordinates: directions, offset points, crossings of lines and
 * clothoid coordinates. The functions keep no state, and those that measure a direction give
 * vectors without length a fixed answer instead of leaving it to atan2.
 */
#include "lib/alignment/plan_geometry.h"

#include <cmath>

namespace vorentis {

using std::numbers::pi;

double plan_distance(PlanPoint from, PlanPoint to) { return std::hypot(to.east - from.east, to.north - from.north); }

double FNDIR(PlanPoint from, PlanPoint to) {
    if (from == to) return pi / 2;
    // East goes first to measure clockwise from north. Due west comes out as -pi / 2, and the
    // added turn makes it 3 pi / 2.
    return std::fmod(std::atan2(to.east - from.east, to.north - from.north) + 2 * pi, 2 * pi);
}

double FNDIRS(PlanPoint vector) {
    if (vector == PlanPoint{}) return -pi / 2;
    const double angle = std::atan2(vector.north, vector.east);
    return angle == -pi ? pi : angle;
}

PlanPoint FNINTERP(PlanPoint start, double direction, double along, double offset, Turn side) {
    const double east = std::cos(direction);
    const double north = std::sin(direction);
    // Left of the direction is (-sin, cos): heading east, 10 along and 2 to the left adds 10 east
    // and 2 north.
    const double left = sign_of(side) * offset;
    return {start.east + along * east - left * north, start.north + along * north + left * east};
}

std::optional<PlanPoint> FNLINEX(PlanPoint p1, PlanPoint p2, PlanPoint p3, PlanPoint p4) {
    // Differences first: products of state-plane coordinates would swallow the decimals.
    const auto cross = [](PlanPoint a, PlanPoint b) { return a.east * b.north - a.north * b.east; };
    const PlanPoint first = p2 - p1;
    const PlanPoint second = p4 - p3;
    const double determinant = cross(first, second);
    if (determinant == 0) return std::nullopt;
    // 0 at `p1` and 1 at `p2`; other values lie on the line beyond them.
    const double share = cross(p3 - p1, second) / determinant;
    const PlanPoint crossing{p1.east + share * first.east, p1.north + share * first.north};
    if (!std::isfinite(crossing.east) || !std::isfinite(crossing.north)) return std::nullopt;
    return crossing;
}

double FNSPIRALX(double run, double angle) {
    const double square = angle * angle;
    // A power series cut off after five terms, so it loses accuracy as the angle grows. At angle 0
    // it gives `run` itself.
    return run * (1 - square * (1.0 / 10 - square * (1.0 / 216 - square * (1.0 / 9360 - square / 685440))));
}

double FNSPIRALY(double run, double angle) {
    const double square = angle * angle;
    return run * angle *
           (1.0 / 3 - square * (1.0 / 42 - square * (1.0 / 1320 - square * (1.0 / 75600 - square / 6894720))));
}

}  // namespace vorentis
