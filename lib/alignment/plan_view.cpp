/*
 * Paints a plan from back to front: grid dots, the reference alignment, the overlay if there is
 * one, the subject alignment, then the labels, so that what comes later covers what came before.
 * The whole picture is worked out afresh from the window for each drawing, and nothing is kept
 * between drawings. Apart from that, a box grown around the PIs is turned into the window of the
 * full view.
 */
#include "lib/alignment/plan_view.h"

#include <algorithm>

#include "lib/graphics/axes.h"

namespace vorentis {
namespace {

constexpr int white = 1;
constexpr int design_colour = 3;
constexpr double mark_radius = 10;

struct Pen {
    int colour;
    LineStyle style;
};

// The layer's own line style counts only on a canvas with two colours. Elsewhere the line is solid
// and its role alone sets it apart.
Pen pen_for(const Canvas& canvas, const PlanLayer& layer) {
    return {layer.role == AlignmentRole::design ? design_colour : canvas.ground_colour(),
            canvas.has_2_colours() ? layer.two_colour_style : solid_line};
}

void mark(Canvas& canvas, PlanPoint point, int colour) {
    canvas.PLOTMARK(point.east, point.north, mark_radius, colour);
}

void draw_line(Canvas& canvas, const std::vector<PlanPoint>& points, Pen pen) {
    // front() must not be called on an empty list. A single point gets no further than PLOTPT.
    if (points.empty()) return;
    canvas.PLOTPT(points.front().east, points.front().north, pen.colour);
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.LINETO(points[i].east, points[i].north, pen.colour, pen.style);
    }
}

/// A curve lies inside the triangle of its TS, PI and ST.
bool may_show(const AlignmentElement& element, const WorldWindow& window) {
    // Given a braced list, std::minmax returns a pair of values. With two temporaries as arguments
    // it would return references that dangle.
    const auto [west, east] = std::minmax({element.TS.point.east, element.PI.point.east, element.ST.point.east});
    const auto [south, north] = std::minmax({element.TS.point.north, element.PI.point.north, element.ST.point.north});
    // Compares bounding boxes, edges included, so a curve near a corner may pass without showing.
    // With a window from 0 to 100 east, a triangle from 90 to 150 passes, since 150 >= 0 and 90 <=
    // 100.
    return east >= window.x1 && west <= window.x2 && north >= window.y1 && south <= window.y2;
}

/// Draws one curve with its key points and its tangents.
void PLOTSUB(Canvas& canvas, const AlignmentElement& element, Pen pen) {
    for (const KeyPoint& key : {element.TS, element.SC, element.CS, element.ST}) mark(canvas, key.point, white);
    draw_line(canvas, {element.TS.point, element.PI.point, element.ST.point}, {white, dashed_line});
    // The road goes on last: where a spiral still hugs its tangent, the dashes must not break it up.
    draw_line(canvas, spiral_in_points(element), pen);
    draw_line(canvas, arc_points(element), pen);
    draw_line(canvas, spiral_out_points(element), pen);
}

void draw_alignment(Canvas& canvas, const WorldWindow& window, const ElementTable& elements, Pen pen, int pi_colour) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const AlignmentElement& element = elements[i];
        // The straight runs from this ST to the next TS, so the last element has none. Straights
        // and PI marks are sent whatever the window; may_show() spares only the work on curves.
        if (i + 1 < elements.size()) draw_line(canvas, {element.ST.point, elements[i + 1].TS.point}, pen);
        mark(canvas, element.PI.point, pi_colour);
        if (element.curve.exists() && may_show(element, window)) PLOTSUB(canvas, element, pen);
    }
}

void draw_labels(Canvas& canvas, const WorldWindow& window, const Grid& grid) {
    for (const double east : grid.xs) {
        // Each grid line gets its tick, but only the even ones get text.
        draw_bottom_tick(canvas, east, window.y1, is_even_line(east, grid.x_step) ? axis_text(east) : "",
                         LabelRoom::wide);
    }
    draw_side_labels(canvas, window.x1, window.x2, without_ends(grid.ys, 1, 0), LabelRoom::wide);
}

}  // namespace

// The box starts 20 by 20, and include() can only widen it. Its size is therefore never zero, and
// neither is the pixel width in home_window().
PlanExtents::PlanExtents(PlanPoint start) : lowest_(start - PlanPoint{10, 10}), highest_(start + PlanPoint{10, 10}) {}

void PlanExtents::include(const Alignment& alignment) {
    for (const PIREC& pi : alignment) {
        lowest_ = {std::min(lowest_.east, pi.point.east), std::min(lowest_.north, pi.point.north)};
        highest_ = {std::max(highest_.east, pi.point.east), std::max(highest_.north, pi.point.north)};
    }
}

WorldWindow PlanExtents::home_window() const {
    // In widths of a pixel: the room for the extents, the width that a tall plan is spread over, and the margin.
    constexpr double room_across = 596, room_up = 372, tall_plan_width = 824, margin = 20;
    constexpr double picture_shape = 400.0 / 618;

    const PlanPoint size = highest_ - lowest_;
    const bool tall = size.north / room_up > size.east / room_across;
    // The direction that needs more ground per pixel sets the scale, so that both fit. For 5960
    // east by 1860 north, 10 across beats 5 up: the half width is (298 + 20) * 10 = 3180 and the
    // half height 3180 * 400 / 618, about 2058.
    const double pixel = tall ? size.north / room_up : size.east / room_across;
    const double half_width = ((tall ? tall_plan_width : room_across) / 2 + margin) * pixel;
    const double half_height = half_width * picture_shape;
    const PlanPoint middle{lowest_.east + size.east / 2, lowest_.north + size.north / 2};
    return {middle.east - half_width, middle.east + half_width, middle.north - half_height, middle.north + half_height};
}

void draw_plan(Canvas& canvas, const WorldWindow& window, const PlanPicture& picture) {
    const Grid grid = PLOTSCAL(window, plan_grid);
    draw_grid_dots(canvas, grid.xs, grid.ys);
    const Pen reference_pen = pen_for(canvas, picture.reference);
    draw_alignment(canvas, window, picture.reference.elements, reference_pen, reference_pen.colour);
    if (picture.overlay) picture.overlay(canvas, window);
    draw_alignment(canvas, window, picture.subject.elements, pen_for(canvas, picture.subject), white);
    draw_labels(canvas, window, grid);
}

void ALIGNPLOT(Frame& frame, View& view, const PlanPicture& picture) {
    view.limit = plan_view_limit;
    // The callback holds the picture by reference, so it may be used only while the caller's
    // picture lives.
    show_graphic(frame, view, [&](Canvas& canvas, const WorldWindow& window) { draw_plan(canvas, window, picture); });
}

}  // namespace vorentis
