/*
 * Measures the area between two polylines as a sum over vertical strips. The column scan first
 * moves the traces on to a stretch without corners; find_edges then splits that stretch where
 * surfaces cross, leaving the edges in the shared buffers for the scan to read.
 */
#include "programs/klcoor/columns.h"

#include <array>

#include "lib/design/area_sum.h"

namespace vorentis::klcoor {

void find_edges(double left, double right, ColumnBuffers& buffers) {
    std::vector<Trace>& traces = buffers.traces;
    for (Trace& trace : traces) trace.measure_ends(left, right);
    std::vector<double>& edges = buffers.edges;
    edges.assign({left, right});
    for (auto one = traces.begin(); one != traces.end(); ++one) {
        if (!one->is_present()) continue;
        for (auto other = one + 1; other != traces.end(); ++other) {
            if (!other->is_present()) continue;
            const auto [gap_left, gap_right] = one->height_above(*other);
            // Gaps of opposite sign mean a crossing inside the stretch: gaps of 1 and -3 put it a
            // quarter of the way across. Surfaces that meet just at an end give a product of 0 and
            // add no edge.
            if (gap_left * gap_right < 0) edges.push_back(left + (right - left) * gap_left / (gap_left - gap_right));
        }
    }
    // The crossings lie between the corners; most stretches have none.
    if (edges.size() > 2) std::ranges::sort(edges);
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
