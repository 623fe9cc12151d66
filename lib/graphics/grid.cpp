/*
 * Chooses the spacing of a grid and lists the places of its lines. Lines are counted in whole
 * steps and multiplied out only at the end, so rounding errors do not add up and the line at zero
 * is exactly 0.
 */
#include "lib/graphics/grid.h"

#include <cmath>

namespace vorentis {
namespace {

constexpr double most_steps_across = 14;

// Tries 1 to 6, then 10 to 60 and so on, and takes the first step that gives few enough intervals.
// A range of 100 with 9.06 at most passes over 10, which gives 10 intervals, and takes 20.
double round_step(double range, double most_steps, double largest_step) {
    for (int decade = 0; std::pow(10.0, decade) < largest_step; ++decade) {
        for (int multiple = 1; multiple <= 6; ++multiple) {
            const double step = multiple * std::pow(10.0, decade);
            if (range / step < most_steps) return step;
        }
    }
    return largest_step;
}

GridLines numbered_lines(double first, double last, double step) {
    GridLines lines;
    // The negated test also turns away a NaN, which a plain "too many" test would let through.
    if (!(last - first < ScreenMemory::width)) return lines;
    for (int index = 0; index <= last - first; ++index) lines.push_back((first + index) * step);
    return lines;
}

}  // namespace

Grid PLOTSCAL(const WorldWindow& window, const GridRule& rule) {
    const auto place_lines = [&](double from, double to, double step) {
        if (!rule.rounds_to_edges) return lines_between(from, to, step);
        // With a step of 10, an edge at -47 gives a first line at -50 here, but at -40 from
        // `lines_between`.
        return numbered_lines(std::nearbyint(from / step), std::nearbyint(to / step), step);
    };
    const double x_step = round_step(window.x2 - window.x1, most_steps_across, rule.largest_step);
    const double y_step = round_step(window.y2 - window.y1, rule.most_steps_up, rule.largest_step);
    return {x_step, y_step, place_lines(window.x1, window.x2, x_step), place_lines(window.y1, window.y2, y_step)};
}

GridLines lines_between(double from, double to, double step) {
    return numbered_lines(std::floor(from / step) + 1, std::floor(to / step), step);
}

GridLines without_ends(const GridLines& lines, int lowest, int highest) {
    // Without this test the two iterators below could cross on a short list.
    if (static_cast<int>(lines.size()) <= lowest + highest) return {};
    return {lines.begin() + lowest, lines.end() - highest};
}

bool is_even_line(double place, double step) { return std::fmod(std::nearbyint(place / step), 2) == 0; }

}  // namespace vorentis
