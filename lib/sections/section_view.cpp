/*
 * Works out the window in which a section is seen at one scale across and up, and draws the
 * section in it. VIEWWINDOW turns a half width and a range of elevations, such as extent_of can
 * supply, into a window; SECTVIEW then draws the grid dots, the visible surfaces in ascending
 * order and finally the labels.
 */
#include "lib/sections/section_view.h"

#include <algorithm>
#include <cmath>

#include "lib/graphics/axes.h"

namespace vorentis {
namespace {

constexpr double margin_pixels = 20;
// Keeps the scale above zero even for a single point on the centre line, where both the half width
// and the height are 0.
constexpr double least_height = 3;
/// The part of the picture's height that the labels of the offsets take up.
constexpr double offset_label_share = 0.06;

/// The overbreak line exists only behind the cut slopes, so its two sides are not joined across the road.
void draw_surface(Canvas& canvas, const Polyline& points, const MODEREC& modes, bool open_at_centre) {
    for (std::size_t next = 1; next < points.size(); ++next) {
        const SectionPoint& from = points[next - 1];
        const SectionPoint& to = points[next];
        // Skips a segment that reaches or crosses the centre line from the left, such as one from
        // -12 to 12.
        if (open_at_centre && from.offset <= 0 && to.offset >= 0) continue;
        canvas.PLOTLINE(from.offset, from.elevation, to.offset, to.elevation, modes.colour, modes.line_style);
    }
}

}  // namespace

WorldWindow VIEWWINDOW(double half_width, double lowest, double highest, const SectionFit& fit) {
    const double height = std::max(highest - lowest, least_height);
    // The coarser of two scales wins, so that both directions fit. With the editor's fit, a half
    // width of 29.8 gives 0.1 per pixel; a height of 63.6 needs 0.2, and the half width then grows
    // to 358 * 0.2 = 71.6.
    double pixel_size = half_width / fit.half_width;
    if (height / fit.height > pixel_size) {
        pixel_size = height / fit.height;
        half_width = fit.half_width_when_tall * pixel_size;
    }
    const double right = half_width + margin_pixels * pixel_size;
    const double half_height = 2 * right * fit.half_height_share;
    const double middle = (lowest + highest) / 2;
    return {-right, right, middle - half_height, middle + half_height};
}

WorldWindow extent_of(const Polyline& points) {
    const auto across = std::ranges::minmax(points, {}, &SectionPoint::offset);
    const auto up = std::ranges::minmax(points, {}, &SectionPoint::elevation);
    return {across.min.offset, across.max.offset, up.min.elevation, up.max.elevation};
}

void SECTVIEW(Canvas& canvas, const WorldWindow& window, const Project& project, const std::vector<MODEREC>& modes,
              const std::vector<Polyline>& surfaces) {
    const Grid grid = PLOTSCAL(window, section_grid);
    draw_grid_dots(canvas, grid.xs, grid.ys);
    for (int surface = 1; surface <= std::ssize(surfaces); ++surface) {
        if (!modes[surface - 1].visible) continue;
        // The class is tested first, so the name is looked at for design surfaces alone.
        const bool overbreak =
            project.class_of(surface) == SurfaceClass::design && project.surface(surface).named_overbreak();
        draw_surface(canvas, surfaces[surface - 1], modes[surface - 1], overbreak);
    }
    draw_offset_axis(canvas, window, grid.xs);
    // Side labels start above the strip of the offset labels: in a window from 100 to 200, at 106.
    const double clear_of_offsets = std::lerp(window.y1, window.y2, offset_label_share);
    draw_side_labels(canvas, window.x1, window.x2, lines_between(clear_of_offsets, window.y2, grid.y_step),
                     LabelRoom::narrow);
}

}  // namespace vorentis
