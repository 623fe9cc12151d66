/*
 * Lays out and draws the axes of a picture along the road. Positions are kept in running stations
 * and labels in equated ones, and station_ticks links the two by following the shift that the
 * equations add up to. PROFAXES takes its step from PLOTSCAL, then draws dots, ticks and side
 * labels within the window it is given.
 */
#include "lib/design/profile_axes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorentis {

WorldWindow with_margins(const WorldWindow& ranges) {
    constexpr double room_across = 596, room_up = 372, margin = 20;
    // Each side gains 20/596 of the width, so a range 5960 wide grows by 200 at either end.
    const double across = (ranges.x2 - ranges.x1) * margin / room_across;
    const double up = (ranges.y2 - ranges.y1) * margin / room_up;
    return {ranges.x1 - across, ranges.x2 + across, ranges.y1 - up, ranges.y2 + up};
}

std::string plus_station(double station, bool feet) {
    const std::size_t after_plus = feet ? 2 : 3;
    std::string text = axis_text(std::abs(station));
    // Padding leaves at least one digit before the plus: in feet, 5 becomes "005" and then "0+05".
    // The sign is left off until the end, so that the zeros follow it: "-0+05".
    if (text.size() <= after_plus) text.insert(0, after_plus + 1 - text.size(), '0');
    text.insert(text.size() - after_plus, "+");
    return station < 0 ? "-" + text : text;
}

std::vector<StationTick> station_ticks(const Equations& equations, double from, double to, double step) {
    std::vector<StationTick> ticks;
    // The lowest double lets the first even line have its label whatever its station.
    double last_label = std::numeric_limits<double>::lowest();
    // Equated minus running station for the stretch at hand; 0 before the first equation.
    double shift = 0;
    const auto add_stretch = [&](double first_equated, double last_equated) {
        for (const double equated :
             lines_between(std::max(first_equated, from + shift), std::min(last_equated, to + shift), step)) {
            const double running = equated - shift;
            // The distance is measured in running stations, where the labels really stand: with a
            // step of 100, a label at 1000 leaves an even line at 1050 bare.
            const bool labelled = is_even_line(equated, step) && running >= last_label + step;
            if (labelled) last_label = running;
            ticks.push_back({running, equated, labelled});
        }
    };

    double stretch_start = from;
    for (const EQNREC& equation : equations) {
        // The stretch before an equation still has the old shift, so it must be added before the
        // jump is.
        add_stretch(stretch_start, equation.back);
        shift += equation.jump();
        stretch_start = equation.ahead;
    }
    add_stretch(stretch_start, to + shift);
    return ticks;
}

void PROFAXES(Canvas& canvas, const WorldWindow& window, const Equations& equations, const GridRule& rule,
              LabelRoom room) {
    const Grid grid = PLOTSCAL(window, rule);
    const bool feet = canvas.frame.state.in_feet();
    for (const StationTick& tick : station_ticks(equations, window.x1, window.x2, grid.x_step)) {
        draw_grid_dots(canvas, {tick.running}, grid.ys);
        draw_bottom_tick(canvas, tick.running, window.y1, tick.labelled ? plus_station(tick.equated, feet) : "", room);
    }
    draw_side_labels(canvas, window.x1, window.x2, without_ends(grid.ys), room);
}

}  // namespace vorentis
