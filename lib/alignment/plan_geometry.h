#pragma once

// Points, directions and clothoids in plan. An azimuth runs clockwise from north; a plotting angle runs
// counter-clockwise from east.

#include <numbers>
#include <optional>

namespace vorentis {

constexpr double to_degrees(double radians) { return radians * 180 / std::numbers::pi; }
constexpr double to_radians(double degrees) { return degrees * std::numbers::pi / 180; }

struct PlanPoint {
    double east = 0;
    double north = 0;

    bool operator==(const PlanPoint&) const = default;
    PlanPoint operator+(PlanPoint other) const { return {east + other.east, north + other.north}; }
    PlanPoint operator-(PlanPoint other) const { return {east - other.east, north - other.north}; }
};

/// The way an alignment bends, seen in the direction of travel. The value is the sign of the change in plotting angle.
enum class Turn { left = 1, right = -1 };
constexpr int sign_of(Turn turn) { return static_cast<int>(turn); }

double plan_distance(PlanPoint from, PlanPoint to);

/// The azimuth of a course in radians, in [0, 2 pi). A course without length runs east.
double FNDIR(PlanPoint from, PlanPoint to);

/// The plotting angle of a vector, in (-pi, pi]. A vector without length points south.
double FNDIRS(PlanPoint vector);

/// The point `along` the line that leaves `start` at a plotting angle, and `offset` beside it on the given side.
PlanPoint FNINTERP(PlanPoint start, double direction, double along, double offset = 0, Turn side = Turn::left);

/// Where the infinite lines through two pairs of points cross; nothing when they are parallel or have no length.
std::optional<PlanPoint> FNLINEX(PlanPoint p1, PlanPoint p2, PlanPoint p3, PlanPoint p4);

/// How far a clothoid has come along its tangent after `run`, by when it has turned through `angle` radians.
double FNSPIRALX(double run, double angle);
/// How far it has left its tangent by then.
double FNSPIRALY(double run, double angle);

}  // namespace vorentis
