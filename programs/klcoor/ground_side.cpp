#include "programs/klcoor/ground_side.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/sections/geometry.h"

namespace vorentis::klcoor {
namespace {

/// Whether a point of a segment's line lies on the segment, give or take a margin.
bool FNINSPAN(SectionPoint point, SectionPoint from, SectionPoint to, double margin) {
    const auto between = [&](double value, double one, double other) {
        return value > std::min(one, other) - margin && value < std::max(one, other) + margin;
    };
    return between(point.offset, from.offset, to.offset) && between(point.elevation, from.elevation, to.elevation);
}

}  // namespace

double GroundSide::FNGROUND(double offset) const { return SURFELEV(offset, surface_, TOL_); }

bool GroundSide::spans(double offset) const {
    return offset > surface_.front().offset - TOL_ && offset < surface_.back().offset + TOL_;
}

bool GroundSide::touches(SectionPoint point) const {
    // Where rock crops out, it and the ground are one line only as nearly as their stored elevations allow.
    const double margin = TOL_ + std::abs(point.elevation) * std::numeric_limits<float>::epsilon();
    return spans(point.offset) && std::abs(point.elevation - FNGROUND(point.offset)) <= margin;
}

std::optional<SectionPoint> GroundSide::crossing(SectionPoint from, SectionPoint to) const {
    if (touches(from)) return from;
    const double margin = 4 * TOL_;
    const double nearest = std::min(from.offset, to.offset) - margin;
    const double farthest = std::max(from.offset, to.offset) + margin;
    const std::size_t segments = surface_.size() - 1;
    for (std::size_t n = 0; n < segments; ++n) {
        const std::size_t i = side_ == Side::right ? n : segments - 1 - n;
        // A segment beside the slope, across, cannot hold the crossing.
        const bool beside = std::max(surface_[i].offset, surface_[i + 1].offset) + margin <= nearest ||
                            std::min(surface_[i].offset, surface_[i + 1].offset) - margin >= farthest;
        if (beside) continue;
        const auto hit = SEGCROSS(from, to, surface_[i], surface_[i + 1], TOL_);
        if (hit && FNINSPAN(*hit, from, to, margin) && FNINSPAN(*hit, surface_[i], surface_[i + 1], margin)) {
            return hit;
        }
    }
    return std::nullopt;
}

bool GroundSide::cut_at_crossing(Polyline& line) const {
    const auto hit = crossing(line[line.size() - 2], line.back());
    if (hit) line.back() = *hit;
    return hit.has_value();
}

std::optional<SectionPoint> GroundSide::leaving_point(SectionPoint from, SectionPoint to) const {
    const double end = outer_end().offset;
    const bool gets_there = outward(side_) * (end - from.offset) > 0 && outward(side_) * (to.offset - end) > 0;
    if (!gets_there) return std::nullopt;
    return SectionPoint{end, SECTELEV(end, from, to, TOL_)};
}

void GroundSide::cut_at_end_of_survey(Polyline& line) const {
    if (const auto end = leaving_point(line[line.size() - 2], line.back())) {
        line.back() = *end;
    } else {
        line.pop_back();
    }
}

SectionPoint ray_end(SectionPoint start, double angle, Side side) {
    constexpr double length = 10000;
    // A right angle is stored a hair too wide, which must not make a vertical face lean inward.
    const double run = length * std::max(std::cos(angle), 0.0);
    return {start.offset + outward(side) * run, start.elevation + length * std::sin(angle)};
}

}  // namespace vorentis::klcoor
