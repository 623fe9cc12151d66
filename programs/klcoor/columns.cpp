#include "programs/klcoor/columns.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "lib/design/area_sum.h"

namespace vorentis::klcoor {
namespace {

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

void for_each_column(std::span<const Polyline* const> surfaces, ColumnBuffers& buffers,
                     const std::function<void(const Column&)>& visit) {
    if (surfaces.front()->empty()) return;
    std::vector<Trace>& traces = buffers.traces;
    traces.clear();
    for (const Polyline* surface : surfaces) traces.emplace_back(*surface);
    std::vector<Level>& levels = buffers.levels;
    levels.assign(traces.size(), std::nullopt);
    const auto visit_at = [&](double offset, double width) {
        for (std::size_t i = 0; i < traces.size(); ++i) {
            levels[i] = traces[i].is_present() ? Level(traces[i].elevation(offset)) : std::nullopt;
        }
        visit({offset, width, levels});
    };

    std::vector<double>& edges = buffers.edges;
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

EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL, ColumnBuffers& buffers) {
    AreaSum sum;
    const std::array surfaces{&lower, &upper};
    for_each_column(surfaces, buffers, [&](const Column& column) {
        const Level bottom = column.levels[0];
        const Level top = column.levels[1];
        if (bottom && top) sum.add(column.area(*top - *bottom));
    });
    return sum.total(TOL);
}

EndArea POLYAREA(const Polyline& lower, const Polyline& upper, double TOL) {
    ColumnBuffers buffers;
    return POLYAREA(lower, upper, TOL, buffers);
}

}  // namespace vorentis::klcoor
