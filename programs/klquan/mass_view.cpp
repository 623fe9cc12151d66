/*
 * Fits a mass line to the screen and draws it over the balance line with axes on top. The view
 * made from the line's extremes is the one that the caller passes on for panning and zooming. Both
 * functions need a line of at least one point.
 */
#include "programs/klquan/mass_view.h"

#include <algorithm>
#include <utility>

#include "lib/design/profile_axes.h"

namespace vorentis::klquan {
namespace {

/// A range too narrow to take a scale from gets some room on both sides.
std::pair<double, double> range_of(const std::vector<MassPoint>& line, double MassPoint::*value) {
    const auto [lowest, highest] = std::ranges::minmax(line, {}, value);
    // Ordinates that are all 0 get the range -10 to 10; a spread of 1 or more is left as it is.
    const double room = highest.*value - lowest.*value < 1 ? 10 : 0;
    return {lowest.*value - room, highest.*value + room};
}

}  // namespace

View mass_view(const std::vector<MassPoint>& line) {
    const auto [first, last] = range_of(line, &MassPoint::running);
    const auto [lowest, highest] = range_of(line, &MassPoint::ordinate);
    View view{.limit = profile_view_limit};
    view.reset(with_margins({first, last, lowest, highest}));
    return view;
}

void show_mass_diagram(Frame& frame, View& view, const std::vector<MassPoint>& line, const Equations& equations) {
    show_graphic(frame, view, [&](Canvas& canvas, const WorldWindow& window) {
        const int balance_colour = canvas.has_16_colours() ? 4 : 2;
        const int mass_colour = canvas.has_16_colours() ? 14 : 3;
        // The balance line runs across the whole window, not just the length of the mass line, so
        // it reaches both edges wherever the view is moved.
        canvas.PLOTLINE(window.x1, 0, window.x2, 0, balance_colour);
        // The first point is plotted ahead of the loop to give LINETO a place to start from.
        canvas.PLOTPT(line.front().running, line.front().ordinate, mass_colour);
        for (const MassPoint& point : line) canvas.LINETO(point.running, point.ordinate, mass_colour);
        PROFAXES(canvas, window, equations, mass_diagram_grid, LabelRoom::wide);
    });
}

}  // namespace vorentis::klquan
