/*
 * Draws the contents of the profile: ground, grade line, ditches and the labels along its edges.
 * Lines and marks go through the grid's placing of station and elevation, while the labels are set
 * from the sheet's own edges. Widths, radii and text heights are given in sheet units and
 * multiplied by the scale, so they plot at the same size on every sheet.
 */
#include "programs/kldxfp/profile_drawing.h"

#include <algorithm>
#include <cmath>

#include "lib/design/profile_axes.h"
#include "lib/graphics/grid.h"
#include "platform/values.h"

namespace vorentis::kldxfp {
namespace {

constexpr double thin = 0.01;
constexpr double bold = 0.04;

void draw_line(DxfWriter& dxf, const ProfileGrid& grid, std::string_view layer, double width,
               const std::vector<ProfilePoint>& points) {
    std::vector<DrawingPoint> line;
    line.reserve(points.size());
    for (const ProfilePoint& point : points) line.push_back(grid.place(point));
    dxf.polyline(layer, width * grid.sheet.scale, line);
}

/// A curve into a vertical step would end miles off the sheet.
GradeLine without_curves_at_steps(std::vector<VPIREC> vpis, double TOL) {
    // The grade line is built twice: first as stored, to ask which VPIs can take a curve, then
    // again with the other curve lengths set to zero. The list is a copy, so the caller's curve
    // lengths stay as they were.
    const GradeLine as_stored(vpis, TOL);
    for (int vpi = 0; vpi < as_stored.size(); ++vpi) {
        if (!as_stored.takes_curve(vpi)) vpis[vpi].curve_length = 0;
    }
    return {vpis, TOL};
}

}  // namespace

void draw_ground(DxfWriter& dxf, const ProfileGrid& grid, const std::vector<ProfilePoint>& ground) {
    draw_line(dxf, grid, "EALIGN", thin, ground);
}

void draw_grade(DxfWriter& dxf, const ProfileGrid& grid, const std::vector<VPIREC>& vpis, double TOL) {
    const GradeLine grade = without_curves_at_steps(vpis, TOL);
    draw_line(dxf, grid, "VALIGN", bold, grade.outline());

    // The caller's list will do here, since the grade line was built from a copy that differs in
    // curve lengths alone.
    const auto corner = [&](int vpi) { return grid.place({vpis[vpi].station, vpis[vpi].elevation}); };
    const auto mark = [&](DrawingPoint at) { dxf.DXFCIRCLE("VMISC", at, 0.05 * grid.sheet.scale); };
    for (int vpi = 0; vpi < grade.size(); ++vpi) {
        mark(corner(vpi));
        if (!grade.is_inner(vpi)) continue;
        mark(grid.place(grade.curve_begin(vpi)));
        mark(grid.place(grade.curve_end(vpi)));
    }
    for (int vpi = 1; grade.is_inner(vpi); ++vpi) {
        dxf.DXFLINE("VTANGENTS", grid.place(grade.curve_begin(vpi)), corner(vpi));
        dxf.DXFLINE("VTANGENTS", corner(vpi), grid.place(grade.curve_end(vpi)));
    }
}

void draw_ditch(DxfWriter& dxf, const ProfileGrid& grid, std::string_view layer, const std::vector<DPIREC>& ditch) {
    std::vector<ProfilePoint> stretch;
    for (const DPIREC& point : ditch) {
        if (point.controlled()) {
            stretch.push_back({point.station, point.elevation});
        } else {
            // An uncontrolled point ends the stretch, so the line is broken there and not carried
            // across the gap. Two such points in a row hand over an empty stretch.
            draw_line(dxf, grid, layer, thin, stretch);
            stretch.clear();
        }
    }
    // The last stretch has no uncontrolled point after it to draw it.
    draw_line(dxf, grid, layer, thin, stretch);
}

void label_elevations(DxfWriter& dxf, const ProfileGrid& grid, std::string_view layer) {
    const PlanSheet& sheet = grid.sheet;
    // Each label stands just above the foot of its row, so the top grid line gets none. With a
    // foot of 90 and a step of 5 they run from 90 to 135.
    for (int line = 0; line < profile_height; ++line) {
        const double y = sheet.profile_bottom() + (line + 0.1) * sheet.scale;
        for (const double edge : {side_margin, sheet_width}) {
            dxf.DXFTEXT(layer, {sheet.origin.x + (edge - 0.1) * sheet.scale, y}, 0.15 * sheet.scale, Justify::right,
                        fixed_text(grid.lowest + line * grid.step, 0));
        }
    }
}

void label_stations(DxfWriter& dxf, const PlanSheet& sheet, const Equations& equations, double from, double to,
                    bool feet) {
    // On a sheet whose stations grow westward the left edge has the higher station, hence the
    // minimum and maximum below.
    const double left = sheet.station_at(sheet.origin.x);
    const double right = sheet.station_at(sheet.origin.x + sheet_width * sheet.scale);
    // The first label is the one at or before the start.
    const double after = std::max(from - sheet.scale, std::min(left, right));
    // The small allowance keeps a label that falls right on the last station from being lost to
    // rounding.
    const double until = std::min(to + 0.001, std::max(left, right));
    const auto label = [&](double running, double equated) {
        dxf.DXFTEXT("DNOTES", {sheet.x_of(running), sheet.profile_bottom() - 0.25 * sheet.scale}, 0.12 * sheet.scale,
                    Justify::on_plus_sign, plus_station(equated, feet));
    };
    // Up to the first equation the labels keep to the sheet's grid; past it, to the round stations ahead.
    const double first_equation = equations.empty() ? until : std::min(until, equation_positions(equations).front());
    const double phase = sheet.first_label;
    // The phase is taken off to look for whole multiples of the scale and put back for the label:
    // with a first label of 4966 and a scale of 100, the labels are 4966, 5066 and so on.
    for (const double station : lines_between(after - phase, first_equation - phase, sheet.scale)) {
        label(station + phase, station + phase);
    }
    for (const StationTick& tick : station_ticks(equations, after, until, sheet.scale)) {
        // The running station places the label and the equated one is its text. Ticks up to the
        // equation are passed over, as the loop above has labelled that part.
        if (tick.running > first_equation) label(tick.running, tick.equated);
    }
}

}  // namespace vorentis::kldxfp
