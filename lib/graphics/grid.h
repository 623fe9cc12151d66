#pragma once

#include <vector>

#include "platform/graphics.h"

namespace vorentis {

/// How a kind of view spaces its grid. Every view has fewer than 14 steps across.
struct GridRule {
    double most_steps_up;
    double largest_step;
    /// The outermost lines are those nearest to the window's edges, even if just outside; else the last inside.
    bool rounds_to_edges = false;
};

constexpr GridRule plan_grid{9.06, 1e7};
constexpr GridRule profile_grid{9.06, 1e5};
constexpr GridRule mass_diagram_grid{9.06, 1e6};
constexpr GridRule section_grid{7.88, 1e4, true};
constexpr GridRule template_grid{7.84, 1e4, true};

/// The places of grid lines, in rising order.
using GridLines = std::vector<double>;

struct Grid {
    double x_step = 1;
    double y_step = 1;
    GridLines xs;
    GridLines ys;
};

/// Chooses round steps for a window, 1 to 6 times a power of ten, and places the lines.
Grid PLOTSCAL(const WorldWindow& window, const GridRule& rule);

/// The multiples of a step above `from`, up to and with `to`. None when there are more than a screen can tell apart.
GridLines lines_between(double from, double to, double step);

/// The lines less so many at each end, where a label would run into the frame or into the other axis.
GridLines without_ends(const GridLines& lines, int lowest = 1, int highest = 1);

/// True for every second line, counted from 0.
bool is_even_line(double place, double step);

}  // namespace vorentis
