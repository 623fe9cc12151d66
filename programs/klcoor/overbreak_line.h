#pragma once

// The overbreak line: how far behind a cut slope excavation is still paid for.

#include "programs/klcoor/catch_point.h"

namespace vorentis::klcoor {

/// The overbreak line of one side, outward from the hinge: the cut slope, set back by a distance, up to the ground.
/// Only a side with a cut slope has one.
Polyline OBREAKLINE(const CaughtSide& caught, Side side, double distance, const Polyline& ground, double TOL,
                    DESERRS& errors);
/// The same into a line whose room is used again.
void OBREAKLINE(const CaughtSide& caught, Side side, double distance, const Polyline& ground, double TOL,
                DESERRS& errors, Polyline& line);

/// The two sides of a stored OVERBREAK surface, each outward from its hinge.
PerSide<Polyline> overbreak_sides(const Polyline& surface);

/// Prolongs or shortens the outer segment of a side to a ground that has changed, if it meets that at all.
void recut_overbreak(Polyline& line, Side side, const Polyline& ground, double TOL);

}  // namespace vorentis::klcoor
