#pragma once

// The superelevation of a curve, and the stations of its transitions.

#include "lib/alignment/alignment.h"

namespace vorentis {

/// The transition into or out of a curve. Distances count from its tangent end.
struct SUPREC {
    double TR = 0;  ///< percent of the transition that lies on the tangent
    double S = 0;   ///< length of the transition, up to full superelevation
    double X = 0;   ///< distance to the first intermediate point
    double Y = 0;   ///< distance to the second

    bool operator==(const SUPREC&) const = default;
};

struct Superelevation {
    double MSE = 0;  ///< full superelevation in percent; 0 = none
    SUPREC in;
    SUPREC out;

    bool operator==(const Superelevation&) const = default;
};

/// The running stations of one transition, from its tangent end inwards.
struct TransitionStations {
    double start = 0;  ///< BS on the way in, ES on the way out
    double PX = 0;
    double PY = 0;
    double MS = 0;  ///< where full superelevation is reached, or left
};

TransitionStations transition_in(const AlignmentElement& element, const Superelevation& superelevation);
TransitionStations transition_out(const AlignmentElement& element, const Superelevation& superelevation);

/// Which neighbours a PI's curve, with its transitions, runs into. The BOP and the EOP count as neighbours.
struct Overlap {
    bool previous = false;
    bool next = false;
    bool itself = false;  ///< the spirals leave no room for the arc

    bool operator==(const Overlap&) const = default;
    bool any() const { return previous || next || itself; }
};

/// One entry for each PI, as in both of the arguments.
std::vector<Overlap> find_overlaps(const ElementTable& table, const std::vector<Superelevation>& superelevation,
                                   double tolerance);

}  // namespace vorentis
