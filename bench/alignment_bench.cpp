/*
 * Times one redraw of a plan that holds two zigzag alignments, one lying 100 north of the other.
 * The picture, its extents and the view are built once, so the loop measures draw_view and
 * draw_plan alone.
 */
#include <benchmark/benchmark.h>

#include "lib/alignment/plan_view.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

/// A zigzag with a spiralled curve at each of 99 PIs.
Alignment zigzag(double north) {
    Alignment road;
    // The first and the last of the 101 points are ends, which leaves 99 where the line turns.
    for (int i = 0; i < 101; ++i) {
        road.push_back({.point{i * 700.0, north + i % 2 * 900}, .radius = 300, .spiral_in = 100, .spiral_out = 150});
    }
    restation(road);
    return road;
}

void plan_redraw_of_99_curves_over_99(benchmark::State& state) {
    const PlanPicture picture{.reference{ALIGNGEOM(zigzag(100))},
                              .subject{ALIGNGEOM(zigzag(0)), AlignmentRole::design}};
    PlanExtents extents;
    extents.include(zigzag(0));
    View view;
    view.reset(extents.home_window());
    // The timed loop runs inside the dialogue because the canvas needs the frame that is handed in
    // there.
    Workspace().run_dialogue([&](Frame& frame) {
        Canvas canvas(frame);
        while (state.KeepRunning()) {
            draw_view(canvas, view, [&](Canvas&, const WorldWindow& window) { draw_plan(canvas, window, picture); });
        }
    });
    state.SetLabel("target 16 ms");
}
BENCHMARK(plan_redraw_of_99_curves_over_99)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
