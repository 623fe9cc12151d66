#include "lib/alignment/equations.h"

#include <cmath>
#include <limits>

namespace vorentis {
namespace {

// A stretch is the part of the alignment between two equations; stretch k follows the first k of them.

double shift_of_stretch(const Equations& equations, std::size_t stretch) {
    double shift = 0;
    for (std::size_t i = 0; i < stretch; ++i) shift += equations[i].jump();
    return shift;
}

bool stretch_holds(const Equations& equations, std::size_t stretch, double equated) {
    if (stretch > 0 && !at_or_after(equated, equations[stretch - 1].ahead)) return false;
    if (stretch == equations.size()) return true;
    const EQNREC& end = equations[stretch];
    return at_or_before(equated, end.back) || !at_or_after(equated, end.ahead);
}

/// The first stretch from `present` on in which the station does not lie behind the running station reached; failing
/// that, the first that holds it at all.
std::size_t stretch_of(const Equations& equations, std::size_t present, double equated, double reached) {
    std::optional<std::size_t> out_of_order;
    for (std::size_t stretch = present; stretch <= equations.size(); ++stretch) {
        if (!stretch_holds(equations, stretch, equated)) continue;
        if (at_or_after(equated - shift_of_stretch(equations, stretch), reached)) return stretch;
        if (!out_of_order) out_of_order = stretch;
    }
    return out_of_order.value_or(present);
}

}  // namespace

// A hair under 0.01, so that stations a whole hundredth apart are told apart however they were rounded.
bool same_station(double one, double other) { return std::abs(one - other) < 0.01 - 1e-7; }
bool at_or_before(double station, double limit) { return station < limit || same_station(station, limit); }
bool at_or_after(double station, double limit) { return station > limit || same_station(station, limit); }
// A hair over 0.01, so that a typed station a hundredth off a section's takes it however the two were rounded.
bool within_a_hundredth(double one, double other) { return std::abs(one - other) <= 0.01 + 1e-7; }

std::vector<double> equation_positions(const Equations& equations) {
    std::vector<double> positions(equations.size());
    for (std::size_t i = 0; i < equations.size(); ++i)
        positions[i] = equations[i].back - shift_of_stretch(equations, i);
    return positions;
}

double equated_station(const Equations& equations, double running, AtEquation tie) {
    double equated = running;
    double shift = 0;
    for (const EQNREC& equation : equations) {
        // Compared as running stations: after a step back, equated stations no longer tell what lies before what.
        const double position = equation.back - shift;
        if (tie == AtEquation::ahead ? at_or_after(running, position) : running > position + 1e-7) {
            equated += equation.jump();
        }
        shift += equation.jump();
    }
    return equated;
}

double running_station(const Equations& equations, double equated, const OccursBefore& occurs_before) {
    std::size_t stretch = 0;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        if (!at_or_after(equated, equations[i].ahead)) continue;
        if (at_or_before(equated, equations[i].back) && occurs_before(i)) break;
        stretch = i + 1;
    }
    return equated - shift_of_stretch(equations, stretch);
}

std::optional<std::vector<double>> strict_running_stations(const Equations& equations,
                                                           const std::vector<double>& equated) {
    std::vector<double> running(equated.size());
    std::size_t stretch = 0;
    for (std::size_t i = 0; i < equated.size(); ++i) {
        if (i > 0 && stretch < equations.size() && same_station(equated[i - 1], equations[stretch].back) &&
            same_station(equated[i], equations[stretch].ahead)) {
            ++stretch;
        }
        running[i] = equated[i] - shift_of_stretch(equations, stretch);
    }
    if (stretch < equations.size()) return std::nullopt;
    return running;
}

std::vector<double> running_stations(const Equations& equations, const std::vector<double>& equated) {
    if (auto paired = strict_running_stations(equations, equated)) return *paired;
    std::vector<double> running(equated.size());
    std::size_t stretch = 0;
    double reached = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < equated.size(); ++i) {
        stretch = stretch_of(equations, stretch, equated[i], reached);
        running[i] = reached = equated[i] - shift_of_stretch(equations, stretch);
    }
    return running;
}

}  // namespace vorentis
