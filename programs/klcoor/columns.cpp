#include "programs/klcoor/columns.h"

#include <algorithm>
#include <numbers>

#include "lib/design/area_sum.h"

namespace vorentis::klcoor {
namespace {

/// Follows one surface from left to right.
class Trace {
public:
    explicit Trace(const Polyline& surface) : surface_(surface) {}

    /// Moves on to the segment right of an offset, and returns the offset of the next corner, or `end` if sooner.
    double advance_to(double offset, double end) {
        while (next_ < surface_.size() && surface_[next_].offset <= offset) ++next_;
        return next_ < surface_.size() ? std::min(surface_[next_].offset, end) : end;
    }

    bool is_present() const { return next_ > 0 && next_ < surface_.size(); }

    double elevation(double offset) const {
        const SectionPoint from = surface_[next_ - 1];
        const SectionPoint to = surface_[next_];
        return from.elevation + (to.elevation - from.elevation) * ((offset - from.offset) / (to.offset - from.offset));
    }

private:
    const Polyline& surface_;
    std::size_t next_ = 0;
};

/// The edges of the strips between two neighbouring corners.
void find_edges(const std::vector<Trace>& traces, double left, double right, std::vector<double>& edges) {
    edges.assign({left, right});
    for (auto one = traces.begin(); one != traces.end(); ++one) {
        if (!one->is_present()) continue;
        const double at_left = one->elevation(left);
        const double at_right = one->elevation(right);
        for (auto other = one + 1; other != traces.end(); ++other) {
            if (!other->is_present()) continue;
            const double gap_left = at_left - other->elevation(left);
            const double gap_right = at_right - other->elevation(right);
            if (gap_left * gap_right < 0) edges.push_back(left + (right - left) * gap_left / (gap_left - gap_right));
        }
    }
    std::ranges::sort(edges);
}

}  // namespace

void for_each_column(const std::vector<const Polyline*>& surfaces, const std::function<void(const Column&)>& visit) {
    if (surfaces.front()->empty()) return;
    std::vector<Trace> traces;
    traces.reserve(surfaces.size());
    for (const Polyline* surface : surfaces) traces.emplace_back(*surface);
    std::vector<Level> levels(traces.size());
    const auto visit_at = [&](double offset, double width) {
        for (std::size_t i = 0; i < traces.size(); ++i) {
            levels[i] = traces[i].is_present() ? Level(traces[i].elevation(offset)) : std::nullopt;
        }
        visit({offset, width, levels});
    };

    std::vector<double> edges;
    const double end = surfaces.front()->back().offset;
    for (double left = surfaces.front()->front().offset; left < end;) {
        double right = end;
        for (Trace& trace : traces) right = trace.advance_to(left, right);
        find_edges(traces, left, right, edges);
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            const double half = (edges[i + 1] - edges[i]) / 2;
            visit_at(edges[i] + half - half * std::numbers::inv_sqrt3, half);
            visit_at(edges[i] + half + half * std::numbers::inv_sqrt3, half);
        }
        left = right;
    }
}

EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL) {
    AreaSum sum;
    for_each_column({&lower, &upper}, [&](const Column& column) {
        const Level bottom = column.levels[0];
        const Level top = column.levels[1];
        if (bottom && top) sum.add(column.area(*top - *bottom));
    });
    return sum.total(TOL);
}

}  // namespace vorentis::klcoor
