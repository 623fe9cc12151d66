#pragma once

// What the profile view and the mass diagram share: a picture along the road, with running stations across it
// and equated stations on its axis.

#include <string>
#include <vector>

#include "lib/alignment/equations.h"
#include "lib/graphics/axes.h"

namespace vorentis {

/// The window that shows these data ranges with a margin all round.
WorldWindow with_margins(const WorldWindow& ranges);

/// A whole station with its plus: "12+00" in feet, "1+200" in metres.
std::string plus_station(double station, bool feet);

/// A grid line of the station axis.
struct StationTick {
    double running = 0;
    double equated = 0;
    bool labelled = false;
    bool operator==(const StationTick&) const = default;
};

/// The round equated stations between two running stations. Every second one is labelled, unless an equation puts
/// it so close to the label before that the two would run into each other.
std::vector<StationTick> station_ticks(const Equations& equations, double from, double to, double step);

/// Draws the grid dots, the station axis and the heights at both edges.
void PROFAXES(Canvas& canvas, const WorldWindow& window, const Equations& equations, const GridRule& rule,
              LabelRoom room);

}  // namespace vorentis
