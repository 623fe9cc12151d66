#pragma once

// The straight line of a cross-section in plan, and how ground points found along it become a section.

#include <cmath>

#include "lib/alignment/plan_geometry.h"
#include "lib/klulib/records.h"

namespace vorentis {

/// The line through a centre-line point, square to the alignment.
class SectionLine {
public:
    /// The normal is the direction of positive offsets, counter-clockwise from east.
    SectionLine(PlanPoint centre, double normal) : centre_(centre), cos_(std::cos(normal)), sin_(std::sin(normal)) {}

    /// The point at an offset. A coordinate within the tolerance of 0 is 0.
    PlanPoint at(double offset, double tolerance) const;

    /// How far a point lies to the right of the alignment.
    double offset_of(PlanPoint point) const {
        return (point.east - centre_.east) * cos_ + (point.north - centre_.north) * sin_;
    }
    /// How far a point lies ahead of the line, in the direction of the stationing.
    double ahead(PlanPoint point) const {
        return (point.north - centre_.north) * cos_ - (point.east - centre_.east) * sin_;
    }

private:
    PlanPoint centre_;
    double cos_;
    double sin_;
};

/// A section made of the points found along a line.
struct SortedSection {
    Polyline points;
    /// The ground was too rough to be kept to its last decimal in 999 points, and has been thinned by its slope
    /// alone.
    bool roughly_thinned = false;
};

/// Makes a section of the points found along a line: sorted from left to right, without repeats, thinned where
/// the slope barely changes and the section stays within the last decimal of the ground, and with no two offsets
/// closer than the tolerance. The points of a vertical face keep the order in which they were met along the line,
/// from whichever end.
SortedSection XSECSORT(Polyline points, double tolerance);

}  // namespace vorentis
