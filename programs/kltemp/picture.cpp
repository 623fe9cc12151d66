/*
 * Draws a template through a given window, and works out the windows used while it is entered,
 * edited and viewed. REDRAW finds the hinge lines first because the grid is clipped to them, then
 * draws the surfaces and slopes of each side over that grid. A side that is still growing keeps
 * the edge of the window as its limit and gets no slopes.
 */
#include "programs/kltemp/picture.h"

#include <algorithm>
#include <cmath>

#include "lib/graphics/axes.h"
#include "lib/sections/section_view.h"
#include "programs/kltemp/slopes.h"

namespace vorentis::kltemp {
namespace {

constexpr LineStyle hinge_dashes = 0x8888;
/// How far out the top of a layer is drawn.
constexpr double layer_line_end = 100;

void draw_segment(Canvas& canvas, const Segment& segment, const MODEREC& modes, double shift = 0) {
    const auto& [from, to] = segment;
    canvas.PLOTLINE(from.x + shift, from.y, to.x + shift, to.y, modes.colour, modes.line_style);
}

void draw_surfaces(Canvas& canvas, const Library& library, const TEMPLATE& design, const Scene& scene, Side side) {
    for (int surface = 0; surface < library.roles.NT; ++surface) {
        const MODEREC& modes = library.surface_modes(surface);
        const LineId id{surface, scene.detail, side};
        const TemplateLine& line = line_of(design, id);
        // Each segment is known by its outer point, so the index starts at 1 and a line of one
        // point or none draws nothing.
        for (int index = 1; modes.visible && index < std::ssize(line); ++index) {
            // An empty gap is unequal to every Gap, so without one no segment is left out.
            if (scene.gap != Scene::Gap{id, index}) draw_segment(canvas, {line[index - 1], line[index]}, modes);
        }
    }
}

void draw_slopes(Canvas& canvas, const Library& library, const TEMPLATE& design, Detail detail, Side side) {
    const TMPLPOINT hinge = hinge_point(design, detail, side, library.roles);
    const std::vector<Segment> slopes = slope_segments(design, detail, side, hinge);
    if (detail == Detail::cut && library.roles.has_overbreak && !slopes.empty()) {
        // Roles count surfaces from 1 and the library from 0, hence the subtraction.
        const MODEREC& modes = library.surface_modes(library.roles.overbreak() - 1);
        // The sign follows the side: an overbreak of 0.5 shifts the slopes by -0.5 on the left. A
        // level step from the hinge joins them to it.
        const double shift = outward(side) * design.overbreak;
        draw_segment(canvas, {hinge, {hinge.x + shift, hinge.y}}, modes);
        for (const Segment& slope : slopes) draw_segment(canvas, slope, modes, shift);
    }
    for (int special = 0; special < special_slope_count(design, detail, side); ++special) {
        // The special slopes come first among the segments, so this index finds the slope of the
        // layer, whose outer end is the layer's top.
        const TMPLPOINT& top = slopes[special].to;
        draw_segment(canvas, {{outward(side) * layer_line_end, top.y}, top},
                     library.modes[library.layer_of(special) - 1]);
    }
    for (const Segment& slope : slopes)
        draw_segment(canvas, slope, library.surface_modes(earthwork_surface(library.roles)));
}

/// The grid and the axes keep between the hinge lines, so that the slopes stand clear.
void draw_grid(Canvas& canvas, const WorldWindow& window, const PerSide<double>& limits) {
    const double left = std::max(limits[Side::left], window.x1);
    const double right = std::min(limits[Side::right], window.x2);
    // With hinges at -20 and 20 and a window from 25 to 40, left is 25 and right is 20, so there
    // is nothing to draw between them.
    if (left > right) return;
    // Takes its offsets by value, so the grid stays whole for the second use.
    const auto inside = [&](GridLines offsets) {
        std::erase_if(offsets, [&](double offset) { return offset < left || offset > right; });
        return offsets;
    };
    const Grid grid = PLOTSCAL(window, template_grid);
    draw_grid_dots(canvas, inside(grid.xs), grid.ys);
    draw_offset_axis(canvas, window, inside(without_ends(grid.xs)));
    draw_side_labels(canvas, left, right, without_ends(grid.ys), LabelRoom::narrow);
}

}  // namespace

void REDRAW(Canvas& canvas, const WorldWindow& window, const Library& library, const TEMPLATE& design,
            const Scene& scene) {
    PerSide<double> limits{{window.x1, window.x2}};
    for (Side side : both_sides) {
        if (scene.growing_side == side) continue;
        limits[side] = hinge_point(design, scene.detail, side, library.roles).x;
        canvas.PLOTLINE(limits[side], window.y1, limits[side], window.y2, canvas.frame_colour(), hinge_dashes);
    }
    draw_grid(canvas, window, limits);
    for (Side side : both_sides) {
        draw_surfaces(canvas, library, design, scene, side);
        if (scene.growing_side != side) draw_slopes(canvas, library, design, scene.detail, side);
    }
}

WorldWindow window_for_entry(bool feet) { return VIEWWINDOW(feet ? 40 : 15, 0, 0, template_editor_fit); }

WorldWindow window_for_right_side(bool feet) {
    const WorldWindow centred = window_for_entry(feet);
    // A centred window from -40 to 40 would become -10 to 70 in feet.
    const double shift = feet ? 30 : 10;
    return {centred.x1 + shift, centred.x2 + shift, centred.y1, centred.y2};
}

WorldWindow window_for(const TEMPLATE& design, const DesignRoles& roles) {
    double half_width = 0;
    for (Side side : both_sides) {
        double extent = std::abs(hinge_point(design, Detail::cut, side, roles).x);
        // Adds the width of 10 units measured along the slope. A hinge at 12 and a slope of 45
        // degrees give 12 + 7.07 = 19.07, and a special slope of the same angle makes it 26.14.
        // Each side must have at least one cut slope for front() to be valid.
        extent += 10 * std::cos(design.side_slopes[Detail::cut][side].front().angle);
        for (const double angle : design.special_slopes[side]) extent += 10 * std::cos(angle);
        half_width = std::max(half_width, extent);
    }
    return VIEWWINDOW(half_width, -10, 5, template_editor_fit);
}

WorldWindow window_around(const TMPLPOINT& point) {
    constexpr double half_width = 5.33557034;
    // The factor applies to the full width, so the window is about 10.67 wide and 6.01 high.
    constexpr double half_height = 2 * half_width * 0.28169015;
    return {point.x - half_width, point.x + half_width, point.y - half_height, point.y + half_height};
}

}  // namespace vorentis::kltemp
