#pragma once

// Station equations. A running station is measured continuously along the alignment; an equated station has the
// equations applied, and is what people read and type.

#include <functional>
#include <optional>
#include <vector>

namespace vorentis {

constexpr int max_equations = 10;

/// One station equation: from the station back onwards, stations count on from the station ahead.
struct EQNREC {
    double back = 0;
    double ahead = 0;

    bool operator==(const EQNREC&) const = default;
    double jump() const { return ahead - back; }
};

/// In order along the alignment; each station back is in the stationing that the equations before it leave.
using Equations = std::vector<EQNREC>;

/// Stations that differ by less than 0.01 are at each other.
bool same_station(double one, double other);
bool at_or_before(double station, double limit);
bool at_or_after(double station, double limit);
/// Stations at most 0.01 apart, a whole hundredth included: how a listing takes the sections at its range's limits.
bool within_a_hundredth(double one, double other);

/// The running station of each equation.
std::vector<double> equation_positions(const Equations& equations);

/// Which of its two stations a point at an equation is shown with.
enum class AtEquation { ahead, back };

double equated_station(const Equations& equations, double running, AtEquation tie = AtEquation::ahead);

/// Answers whether a station, which occurs on both sides of the equation with this index (from 0), is the one before.
using OccursBefore = std::function<bool(std::size_t equation)>;

/// The running station of an equated one. A station that an equation skips is taken to lie before that equation.
double running_station(const Equations& equations, double equated, const OccursBefore& occurs_before);

/// The running stations of a list of cross-sections, in which every equation has a section at its station back
/// followed by one at its station ahead; those two get the same running station. Nothing when a pair is missing.
std::optional<std::vector<double>> strict_running_stations(const Equations& equations,
                                                           const std::vector<double>& equated);

/// The same for a list that may lack such pairs: an equation is then passed at the first station that cannot lie
/// before it, because it is beyond the station back or because the list would run backwards.
std::vector<double> running_stations(const Equations& equations, const std::vector<double>& equated);

}  // namespace vorentis
