/*
 * Turns one placed cross-section from offsets and elevations into sheet units and prepares the
 * texts that go with it. section_figure does the main work: it scales every surface about the
 * placement's reference and base, then finds a height for the design's centre label from the
 * scaled strokes. The other functions serve the devices that draw the figure, by labelling grid
 * offsets, clipping strokes to the column's window and finding where a stroke crosses the centre
 * line. No state is kept between calls.
 */
#include "lib/plot/section_figure.h"

#include <algorithm>
#include <cmath>

#include "lib/design/centre_line_ground.h"
#include "lib/project/design_roles.h"
#include "platform/plain_number.h"

namespace vorentis {
namespace {

int decimals_shown(bool feet) { return feet ? 2 : 3; }

/// The digits beyond the decimals shown are cut off.
std::string elevation_text(double elevation, bool feet) {
    std::string text = plain_number(elevation);
    if (text.find('.') == std::string::npos) text += '.';
    // resize both cuts and pads: in feet, 12.3456 becomes 12.34 and 98.7 becomes 98.70.
    text.resize(text.find('.') + 1 + decimals_shown(feet), '0');
    return text;
}

std::optional<double> elevation_at_centre(const Polyline& surface, double TOL) {
    // A surface that begins at or beyond TOL to the right does not reach the centre line and has
    // no elevation there.
    if (surface.size() < 2 || surface.front().offset >= TOL) return std::nullopt;
    return centre_line_elevation(surface, TOL);
}

/// The top of a surface within half a sheet unit of the centre line, where it is at least `top`.
double top_near_centre(const Stroke& surface, double top) {
    constexpr double reach = 0.5;
    // A chain of straight segments is highest at a point or at an edge of the strip, so the points
    // inside and the crossings of both edges are enough. From (-1, 2) to (1, 4) the crossings are
    // at 2.5 and 3.5, and 3.5 counts. Only segments running to the right are tested for crossings.
    for (std::size_t i = 0; i < surface.size(); ++i) {
        const SheetPoint to = surface[i];
        if (std::abs(to.across) <= reach) top = std::max(top, to.up);
        if (i == 0) continue;
        const SheetPoint from = surface[i - 1];
        for (const double side : {-reach, reach}) {
            if (from.across < side && to.across > side) {
                top = std::max(top, std::lerp(from.up, to.up, (side - from.across) / (to.across - from.across)));
            }
        }
    }
    return top;
}

/// A label stands on the design or, where the ground line would strike it through, on the ground.
double centre_label_height(double design_top, std::optional<double> ground) {
    // With the design at 3.0, ground at 3.1 lifts the label to 3.15. Ground at 3.4 is far enough
    // above, and the label stays at 3.05, between the two.
    const bool struck_through = ground && *ground > design_top && *ground - design_top < 0.225;
    return (struck_through ? *ground : design_top) + 0.05;
}

std::vector<Label> elevation_labels(const SheetGeometry& sheet, const Placement& placement) {
    const int reach = sheet.min_section_spacing >= 4 ? 1 : 0;
    std::vector<Label> labels;
    for (int line = -reach; line <= reach; ++line) {
        labels.push_back({plain_number(placement.reference + line * sheet.vertical_scale),
                          static_cast<double>(placement.base + line)});
    }
    return labels;
}

}  // namespace

StationLabel station_label(double station, bool feet) {
    // Counted in the last decimal shown, a station that rounds up carries into the upper part.
    const double steps_per_unit = std::pow(10, decimals_shown(feet));
    const double station_length = feet ? 100 : 1000;
    const double steps_per_station = station_length * steps_per_unit;
    // For example, 1299.996 feet gives 130000 steps of 0.01, hence 13 full stations and a rest of
    // 0, not 12 and 100.00.
    const double steps = std::round(std::abs(station) * steps_per_unit);
    const double full = std::floor(steps / steps_per_station);
    // The added station puts a 1 before the rest to hold its leading zeros: 5 feet become 105, and
    // substr(2) drops the sign position and the 1, leaving "05".
    const double rest_after_a_one = (steps_per_station + std::fmod(steps, steps_per_station)) / steps_per_unit;
    StationLabel label{plain_number(full), plain_number(rest_after_a_one).substr(2)};
    // The minus takes the blank sign position. A station of -34.56 feet gets "-0", but one that
    // rounds to 0 steps stays unsigned.
    if (station < 0 && steps > 0) label.upper.front() = '-';
    return label;
}

std::vector<Label> offset_labels(const SheetGeometry& sheet) {
    std::vector<Label> labels;
    for (int line = sheet.first_line; line <= sheet.last_line; ++line) {
        labels.push_back({plain_number(std::abs(line) * sheet.horizontal_scale), static_cast<double>(line)});
    }
    return labels;
}

std::vector<Label> offset_labels_along_axis(const SheetGeometry& sheet) {
    std::vector<Label> labels = offset_labels(sheet);
    if (sheet.portrait) std::ranges::reverse(labels);
    return labels;
}

SectionFigure section_figure(const SheetGeometry& sheet, const Project& project, const Placement& placement,
                             const std::vector<Polyline>& surfaces, double TOL) {
    const auto height_of = [&](double elevation) {
        return (elevation - placement.reference) / sheet.vertical_scale + placement.base;
    };
    SectionFigure figure{placement.base, station_label(project.sections[placement.section].station, sheet.feet),
                         elevation_labels(sheet, placement)};
    for (const Polyline& surface : surfaces) {
        // A surface without points still gets its empty stroke, because callers match strokes to
        // surfaces and pens by index.
        Stroke& stroke = figure.surfaces.emplace_back();
        for (const SectionPoint& point : surface) {
            stroke.push_back({point.offset / sheet.horizontal_scale, height_of(point.elevation)});
        }
    }

    const int first_design = project.design_surface(1) - 1;
    // Without a design surface the index must not be used, so ND is tested first.
    if (const auto design = project.ND > 0 ? elevation_at_centre(surfaces[first_design], TOL) : std::nullopt) {
        auto ground = elevation_at_centre(surfaces.front(), TOL);
        // From here on the ground is a height in the column, comparable with design_top, and no
        // longer an elevation.
        if (ground) ground = height_of(*ground);
        const double design_top = top_near_centre(figure.surfaces[first_design], height_of(*design));
        figure.centre_elevation = {elevation_text(*design, sheet.feet), centre_label_height(design_top, ground)};
    }
    return figure;
}

bool is_overbreak(const Project& project, int surface) {
    const DesignRoles roles = design_roles(project);
    return roles.has_overbreak && surface == project.design_surface(roles.overbreak());
}

std::vector<Stroke> clipped_to_column(const SheetGeometry& sheet, const Stroke& surface) {
    const SheetPoint low{sheet.surfaces_from(), 0};
    const SheetPoint high{sheet.surfaces_to(), sheet.column_height};
    std::vector<Stroke> pieces;
    bool open = false;  // whether the last piece ends where the next segment starts
    for (std::size_t i = 1; i < surface.size(); ++i) {
        const SheetPoint from = surface[i - 1];
        const SheetPoint to = surface[i];
        // The part of the segment inside the window runs from `enter` to `leave`, as fractions of its length.
        double enter = 0;
        double leave = 1;
        const auto keep_inside = [&](double start, double change, double limit, int side) {
            // The room is negative when the start lies beyond the limit. A segment moving inward
            // from there raises `enter`, one moving outward lowers `leave`. Going across from -10
            // to 10 between limits -8 and 8 gives 0.1 and 0.9.
            const double room = side * (limit - start);
            if (change == 0) {
                // A segment parallel to the limit and outside it is dropped whole: `leave` can
                // only fall further, and `enter` is never below 0.
                if (room < 0) leave = -1;
            } else if (side * change < 0) {
                enter = std::max(enter, room / (side * change));
            } else {
                leave = std::min(leave, room / (side * change));
            }
        };
        keep_inside(from.across, to.across - from.across, low.across, -1);
        keep_inside(from.across, to.across - from.across, high.across, 1);
        keep_inside(from.up, to.up - from.up, low.up, -1);
        keep_inside(from.up, to.up - from.up, high.up, 1);
        if (enter >= leave) {
            open = false;
            continue;
        }
        const auto at = [&](double t) {
            return SheetPoint{std::lerp(from.across, to.across, t), std::lerp(from.up, to.up, t)};
        };
        // A piece goes on only if the previous segment ended uncut and this one starts inside;
        // otherwise the pen has to be lifted.
        if (!open || enter > 0) pieces.push_back({at(enter)});
        pieces.back().push_back(at(leave));
        open = leave == 1;
    }
    return pieces;
}

std::ptrdiff_t points_on_left(const Stroke& surface) {
    // The count stops at the first point on or right of the centre line, so it relies on points
    // running from left to right.
    const auto not_left = [](const SheetPoint& point) { return point.across >= 0; };
    return std::find_if(surface.begin(), surface.end(), not_left) - surface.begin();
}

}  // namespace vorentis
