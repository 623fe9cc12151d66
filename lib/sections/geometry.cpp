#include "lib/sections/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace vorentis {
namespace {

/// The elevation on the segment that ends at point `next`, or on the nearest segment when there is none such.
double elevation_before(double offset, const Polyline& line, std::size_t next, double TOL) {
    if (line.size() == 1) return line.front().elevation;
    return SECTELEV(offset, line, std::clamp<std::size_t>(next, 1, line.size() - 1) - 1, TOL);
}

/// A polyline at one offset: its points there, if any, and the elevations at which it arrives and leaves.
struct Passage {
    int first = 0;
    int end = 0;
    double arrives = 0;
    double leaves = 0;

    bool has_point() const { return end > first; }
};

/// Walks along a polyline from left to right.
class Walker {
public:
    Walker(const Polyline& line, double TOL) : line(line), TOL_(TOL) {}

    Passage pass(double offset) {
        while (next_ < line.size() && line[next_].offset <= offset - TOL_) ++next_;
        const std::size_t first = next_;
        while (next_ < line.size() && line[next_].offset < offset + TOL_) ++next_;
        if (next_ > first)
            return {static_cast<int>(first), static_cast<int>(next_), line[first].elevation, line[next_ - 1].elevation};
        const double elevation = elevation_before(offset, line, next_, TOL_);
        return {0, 0, elevation, elevation};
    }

    double next_offset_up_to(double last) const {
        return next_ < line.size() ? std::min(line[next_].offset, last) : last;
    }

    const Polyline& line;

private:
    double TOL_;
    std::size_t next_ = 0;
};

/// Sweeps both polylines together, stopping wherever either has a point. Between two stops both are straight, so
/// they cross exactly when they change sides: no crossing hangs on a determinant or on the height above datum.
class Clipper {
public:
    Clipper(const Polyline& subject, const Polyline& limit, Keep side, double TOL)
        : subject_(subject, TOL), limit_(limit, TOL), sign_(side == Keep::below ? 1 : -1), TOL_(TOL) {}

    ClippedSurface clip(double left, double right) {
        Stop stop = first_stop(left);
        add_stop(stop, true);
        while (stop.offset <= right - TOL_ && stop.offset < right) {
            Stop next = stop_at(limit_.next_offset_up_to(subject_.next_offset_up_to(right)));
            const bool last = next.offset > right - TOL_;
            // What the limit does beyond the overlap is of no concern.
            if (last) next.limit.leaves = next.limit.arrives;
            add_crossing(stop, next);
            add_stop(next, last);
            stop = next;
        }
        return std::move(result_);
    }

private:
    struct Stop {
        double offset;
        Passage subject;
        Passage limit;
    };

    Stop stop_at(double offset) { return {offset, subject_.pass(offset), limit_.pass(offset)}; }

    Stop first_stop(double offset) {
        Stop stop = stop_at(offset);
        stop.limit.arrives = stop.limit.leaves;
        if (stop.subject.has_point() && offset < limit_.line.front().offset + TOL_) {
            stop.subject.first = stop.subject.end - 1;
            stop.subject.arrives = stop.subject.leaves;
        }
        return stop;
    }

    /// How far the subject lies beyond the limit; negative on the kept side.
    double excess(double subject, double limit) const { return sign_ * (subject - limit); }

    void add(SectionPoint point, int source) {
        result_.points.push_back(point);
        result_.sources.push_back(source);
    }

    void add_crossing(const Stop& from, const Stop& to) {
        const double before = excess(from.subject.leaves, from.limit.leaves);
        const double after = excess(to.subject.arrives, to.limit.arrives);
        if (std::min(before, after) > -TOL_ || std::max(before, after) < TOL_) return;
        const double share = before / (before - after);
        add({std::lerp(from.offset, to.offset, share), std::lerp(from.limit.leaves, to.limit.arrives, share)},
            ClippedSurface::no_source);
    }

    /// The result at a stop, on arriving or on leaving.
    struct Corner {
        double elevation;
        int source;
        bool is_point;  ///< a point of the subject or of the limit, not merely a place on a straight segment
    };

    Corner corner(const Stop& stop, double subject, double limit, int index) const {
        const double beyond = excess(subject, limit);
        if (stop.subject.has_point() && beyond < TOL_) return {subject, index, true};
        if (stop.limit.has_point() && beyond > -TOL_) return {limit, ClippedSurface::no_source, true};
        return {beyond < 0 ? subject : limit, ClippedSurface::no_source, false};
    }

    void add_stop(const Stop& stop, bool at_end) {
        const Corner in = corner(stop, stop.subject.arrives, stop.limit.arrives, stop.subject.first);
        const Corner out = corner(stop, stop.subject.leaves, stop.limit.leaves, stop.subject.end - 1);
        const bool is_first = result_.points.empty();
        if (std::abs(in.elevation - out.elevation) >= TOL_) {
            add_corner(stop, in);
            add_corner(stop, out);
        } else if (in.is_point || out.is_point || at_end) {
            add_corner(stop, in.is_point ? in : out);
        }
        if (at_end) inherit(stop, is_first);
    }

    void add_corner(const Stop& stop, const Corner& corner) {
        double offset = corner.source >= 0 ? subject_.line[corner.source].offset : stop.offset;
        if (!result_.points.empty()) offset = std::max(offset, result_.points.back().offset);
        add({offset, corner.elevation}, corner.source);
    }

    /// An end of the result stands in for the subject's shot there, or else for its outermost one.
    void inherit(const Stop& stop, bool left_end) {
        int& source = left_end ? result_.sources.front() : result_.sources.back();
        if (source != ClippedSurface::no_source) return;
        if (stop.subject.has_point())
            source = left_end ? stop.subject.first : stop.subject.end - 1;
        else
            source = left_end ? 0 : static_cast<int>(subject_.line.size()) - 1;
    }

    Walker subject_;
    Walker limit_;
    double sign_;
    double TOL_;
    ClippedSurface result_;
};

}  // namespace

std::optional<SectionPoint> SEGCROSS(SectionPoint a1, SectionPoint a2, SectionPoint b1, SectionPoint b2, double TOL) {
    const double a_run = a2.offset - a1.offset;
    const double a_rise = a2.elevation - a1.elevation;
    const double b_run = b2.offset - b1.offset;
    const double b_rise = b2.elevation - b1.elevation;
    const double determinant = b_rise * a_run - a_rise * b_run;
    if (std::abs(determinant) < TOL) return std::nullopt;
    // Measured from a1, so that the height above datum costs no digits.
    const double share = ((b1.offset - a1.offset) * b_rise - (b1.elevation - a1.elevation) * b_run) / determinant;
    return SectionPoint{a1.offset + share * a_run, a1.elevation + share * a_rise};
}

double SECTELEV(double offset, SectionPoint from, SectionPoint to, double TOL) {
    const double run = to.offset - from.offset;
    if (std::abs(run) < TOL) return (from.elevation + to.elevation) / 2;
    return from.elevation + (to.elevation - from.elevation) * (offset - from.offset) / run;
}

double SECTELEV(double offset, const Polyline& line, std::size_t segment, double TOL) {
    require(segment + 1 < line.size());
    return SECTELEV(offset, line[segment], line[segment + 1], TOL);
}

double SURFELEV(double offset, const Polyline& surface, double TOL) {
    require(!surface.empty());
    const auto next = std::partition_point(surface.begin(), surface.end(),
                                           [&](const SectionPoint& point) { return point.offset <= offset - TOL; });
    if (next != surface.end() && next->offset < offset + TOL) return next->elevation;
    return elevation_before(offset, surface, next - surface.begin(), TOL);
}

ClippedSurface CLIPSURF(const Polyline& subject, const Polyline& limit, Keep side, double TOL) {
    if (subject.empty() || limit.empty()) return {};
    const double left = std::max(subject.front().offset, limit.front().offset);
    const double right = std::min(subject.back().offset, limit.back().offset);
    if (left > right) return {};
    return Clipper(subject, limit, side, TOL).clip(left, right);
}

}  // namespace vorentis
