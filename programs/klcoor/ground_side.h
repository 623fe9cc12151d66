#pragma once

#include <optional>

#include "lib/klulib/records.h"
#include "lib/templates/template.h"

namespace vorentis::klcoor {

/// An original surface as one side of the design sees it, looking outward. It must have points.
class GroundSide {
public:
    GroundSide(const Polyline& surface, Side side, double TOL) : surface_(surface), side_(side), TOL_(TOL) {}

    /// Beyond the survey the outer segment goes on.
    double FNGROUND(double offset) const;
    SectionPoint outer_end() const { return side_ == Side::left ? surface_.front() : surface_.back(); }
    bool spans(double offset) const;
    /// Whether a point lies at or below the surface.
    bool covers(SectionPoint point) const { return point.elevation <= FNGROUND(point.offset) + TOL_; }

    /// The crossing with a segment that lies nearest the centre line.
    std::optional<SectionPoint> crossing(SectionPoint from, SectionPoint to) const;
    /// Ends a line where its last segment crosses; false, and the line unchanged, when it does not.
    bool cut_at_crossing(Polyline& line) const;
    /// Where a segment that starts inside the survey crosses its outer end; nothing when it stays inside, or starts
    /// beyond.
    std::optional<SectionPoint> leaving_point(SectionPoint from, SectionPoint to) const;
    /// Ends a line whose last segment found no ground above or below the last surveyed point, or else at the start
    /// of that segment.
    void cut_at_end_of_survey(Polyline& line) const;

private:
    bool touches(SectionPoint point) const;

    const Polyline& surface_;
    Side side_;
    double TOL_;
};

/// The far end of a slope that leaves a point outward; a positive angle rises.
SectionPoint ray_end(SectionPoint start, double angle, Side side);

}  // namespace vorentis::klcoor
