#pragma once

// Exact areas between polylines. The section is cut into strips at every corner and every crossing, so that within
// a strip any depth between two surfaces varies linearly. Two columns at the strip's Gauss points then give both
// its area and its moment without error, however the surfaces touch, cross or step.

#include <algorithm>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "lib/klulib/records.h"

namespace vorentis::klcoor {

/// The elevation of a surface at some offset; nothing where it does not reach.
using Level = std::optional<double>;

/// A vertical line through a section, which stands for a part of its width.
struct Column {
    double offset = 0;
    double width = 0;
    std::span<const Level> levels;  ///< one for each surface

    /// The area for which a depth in this column stands; a negative depth is none.
    EndArea area(double depth) const { return {depth > 0 ? depth * width : 0, offset}; }
};

/// Follows one surface from left to right, keeping the segment that it is on at hand.
class Trace {
public:
    explicit Trace(const Polyline& surface) : surface_(surface) {}

    /// Moves on to the segment right of an offset, and returns the offset of the next corner, or `end` if sooner.
    double advance_to(double offset, double end) {
        const std::size_t before = next_;
        while (next_ < surface_.size() && surface_[next_].offset <= offset) ++next_;
        if (next_ != before) {
            present_ = next_ < surface_.size();
            if (present_) segment_ = {surface_[next_ - 1], surface_[next_]};
        }
        return next_ < surface_.size() ? std::min(surface_[next_].offset, end) : end;
    }

    bool is_present() const { return present_; }

    double elevation(double offset) const {
        const auto [from, to] = segment_;
        return from.elevation + (to.elevation - from.elevation) * ((offset - from.offset) / (to.offset - from.offset));
    }

    Level level(double offset) const { return present_ ? Level(elevation(offset)) : std::nullopt; }

    /// Takes the elevations at both ends of a stretch that has no corner, where the surface is present.
    void measure_ends(double left, double right) {
        if (present_) ends_ = {elevation(left), elevation(right)};
    }
    /// How far this surface lies above another at the ends of the stretch last measured.
    std::pair<double, double> height_above(const Trace& other) const {
        return {ends_.first - other.ends_.first, ends_.second - other.ends_.second};
    }

private:
    std::span<const SectionPoint> surface_;
    std::size_t next_ = 0;
    bool present_ = false;
    std::pair<SectionPoint, SectionPoint> segment_;
    std::pair<double, double> ends_;
};

/// The room that a scan of columns works in. A run keeps one from section to section, so that measuring a section
/// takes no memory of its own; each scan starts by clearing it.
struct ColumnBuffers {
    std::vector<Trace> traces;
    std::vector<Level> levels;
    std::vector<double> edges;
};

/// The edges of the strips between two neighbouring corners: the corners and wherever two surfaces cross.
void find_edges(double left, double right, ColumnBuffers& buffers);

/// Visits the columns under the first surface. A stretch where a surface runs backwards is passed over.
template <typename Visit>
void for_each_column(std::span<const Polyline* const> surfaces, ColumnBuffers& buffers, Visit&& visit) {
    if (surfaces.front()->empty()) return;
    std::vector<Trace>& traces = buffers.traces;
    traces.clear();
    for (const Polyline* surface : surfaces) traces.emplace_back(*surface);
    std::vector<Level>& levels = buffers.levels;
    levels.assign(traces.size(), std::nullopt);
    const auto visit_at = [&](double offset, double width) {
        auto level = levels.begin();
        for (const Trace& trace : traces) *level++ = trace.level(offset);
        visit(Column{offset, width, levels});
    };

    const std::vector<double>& edges = buffers.edges;
    const double end = surfaces.front()->back().offset;
    for (double left = surfaces.front()->front().offset; left < end;) {
        double right = end;
        for (Trace& trace : traces) right = trace.advance_to(left, right);
        find_edges(left, right, buffers);
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            const double half = (edges[i + 1] - edges[i]) / 2;
            visit_at(edges[i] + half - half * std::numbers::inv_sqrt3, half);
            visit_at(edges[i] + half + half * std::numbers::inv_sqrt3, half);
        }
        left = right;
    }
}

/// The area where one polyline lies below another, over the offsets that both cover.
EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL, ColumnBuffers& buffers);
EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL);

}  // namespace vorentis::klcoor
