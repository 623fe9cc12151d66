/*
 * Draws a mass line as DXF text: the curve, its balance line, volume labels on both sides and
 * station labels along the bottom. Both entry points first settle the two steps and the size of a
 * MassGrid, then let placed() find its corner, and only then draw, because every position is taken
 * from that corner. Drawing units are those of length in both directions, so ordinates are
 * rescaled by length step over volume step. The mass line must hold at least one point.
 */
#include "programs/klquan/mass_sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lib/design/profile_axes.h"
#include "lib/dxf/drawing_scale.h"
#include "lib/dxf/dxf_head.h"
#include "platform/values.h"

namespace vorentis::klquan {
namespace {

constexpr double label_height = 0.15;

/// The grid that the diagram is drawn on. Its squares are one sheet unit, and it starts half a unit from the corner.
struct MassGrid {
    double columns = 33;
    double rows = 21;
    double length_step = 1;
    double volume_step = 1;
    DrawingPoint corner;

    // Takes grid squares from the corner and gives drawing units. The length step serves for both
    // directions because y is already scaled to match x.
    DrawingPoint at(double across, double up) const {
        return {corner.x + across * length_step, corner.y + up * length_step};
    }
};

// A range that ends before it starts counts as having no length.
double length_of(const MassDiagram& diagram) {
    return std::max(0.0, diagram.construction.end.running - diagram.construction.start.running);
}

/// The diagram starts at 0, so its range always holds the balance line.
std::pair<double, double> ordinate_range(const MassDiagram& diagram) {
    const auto range = std::ranges::minmax(diagram.line, {}, &MassPoint::ordinate);
    return {range.min.ordinate, range.max.ordinate};
}

/// Roughly centres the diagram, with round stations and round volumes on the grid lines.
MassGrid placed(MassGrid grid, const MassDiagram& diagram) {
    // With a step of 100, a start at running station 1030 and equated station 5030, and a length
    // of 2000 on 33 columns, the start is 30 past a round station and 13 columns are spare. The
    // corner goes to 1030 - 30 - 6.5 * 100 = 350. Equated station 5000, at running 1000, then lies
    // 6.5 squares in, which is on a grid line.
    const double step = grid.length_step;
    const PlacedStation start = diagram.construction.start;
    const double past_round_station = start.equated - std::floor(start.equated / step) * step;
    const double spare_columns = grid.columns - length_of(diagram) / step;
    grid.corner.x = start.running - past_round_station - (std::floor(spare_columns / 2) + 0.5) * step;

    // The corner stays a whole number of rows from the balance line, so grid lines fall on round
    // volumes. For ordinates from -400 to 2000 at 200 to the row, 12 of 21 rows are used and 9 are
    // spare: floor(-2 - 4.5) = -7 rows, or y = -700 at a length step of 100.
    const auto [lowest, highest] = ordinate_range(diagram);
    const double spare_rows = grid.rows - (highest - lowest) / grid.volume_step;
    grid.corner.y = std::floor(lowest / grid.volume_step - spare_rows / 2) * step;
    return grid;
}

void draw_lines(DxfWriter& dxf, const MassGrid& grid, const MassDiagram& diagram) {
    std::vector<DrawingPoint> mass;
    mass.reserve(diagram.line.size());
    for (const MassPoint& point : diagram.line) {
        // An ordinate of 1000 at a volume step of 200 and a length step of 100 is drawn at y =
        // 500, five squares up.
        mass.push_back({point.running, point.ordinate * grid.length_step / grid.volume_step});
    }
    const DrawingPoint balance[] = {{mass.front().x, 0}, {mass.back().x, 0}};
    dxf.polyline("MASSDIAGRAM", 0.01 * grid.length_step, mass);
    dxf.polyline("BALANCELINE", 0.01 * grid.length_step, balance);
}

/// `lift` is the height of each text above its grid line.
void label_ordinates(DxfWriter& dxf, const MassGrid& grid, double lift, std::string_view unit_text) {
    const double height = label_height * grid.length_step;
    const int rows = round_to_integer(grid.rows);
    for (int row = 1; row <= rows; ++row) {
        // The corner is a whole number of rows from zero, and rounding removes what the division
        // leaves over. With the corner at -7 rows and 200 to the row, row 1 reads -1200 and row 7
        // reads 0.
        const std::string text = fixed_text((std::round(grid.corner.y / grid.length_step) + row) * grid.volume_step, 0);
        for (const double across : {1.4, grid.columns + 0.4}) {
            dxf.DXFTEXT("MDORDINATES", grid.at(across, row + lift), height, Justify::right, text);
        }
        // Any one row would do, as the unit text must appear once and is centred on the balance
        // line at y = 0, not on the row.
        if (row == 2 && !unit_text.empty()) {
            dxf.DXFTEXT("MDORDINATES", {grid.at(0.4, 0).x, 0}, 2 * height, Justify::centre, unit_text, 90);
        }
    }
}

/// From the round station at or before the beginning to the one at or after the end.
void label_stations(DxfWriter& dxf, const MassGrid& grid, const MassDiagram& diagram, bool feet) {
    const double step = grid.length_step;
    // One step of extra room on each side takes in the round stations just outside the
    // construction, but never beyond the sheet. The 0.001 keeps out a surplus tick: an end at 2000
    // with a step of 100 stops at 2099.999, short of 2100.
    const double from = std::max(diagram.construction.start.running - step, grid.corner.x);
    const double to = std::min(diagram.construction.end.running + step - 0.001, grid.at(grid.columns + 1, 0).x);
    // The ticks come a screenful at a time, and a host's sheet has no limit to its length.
    const double stretch = 500 * step;
    for (int i = 0; from + i * stretch < to; ++i) {
        const double until = std::min(from + (i + 1) * stretch, to);
        for (const StationTick& tick : station_ticks(diagram.equations, from + i * stretch, until, step)) {
            dxf.DXFTEXT("MDSTATIONS", {tick.running, grid.at(0, 0.05).y}, 0.12 * step, Justify::on_plus_sign,
                        plus_station(tick.equated, feet));
        }
    }
}

}  // namespace

std::string mass_sheet(const MassDiagram& diagram, const COMVAR& state, std::string border) {
    constexpr double with_margins = 1.1;
    const auto [lowest, highest] = ordinate_range(diagram);
    MassGrid grid;
    // Each step is chosen from what one square must hold, with a tenth added for margins: a length
    // of 3000 on 33 columns needs 3000 * 1.1 / 33 = 100.
    grid.length_step = engineers_scale(length_of(diagram) * with_margins / grid.columns, 10000);
    grid.volume_step = engineers_scale((highest - lowest) * with_margins / grid.rows, 5e6);
    // Above 2,000,000 there is a single volume step, 5,000,000.
    if (grid.volume_step > 2e6) grid.volume_step = 5e6;
    grid = placed(grid, diagram);

    const DxfLayer layers[] = {{"0", 7},           {"SHEET", 3, 0, "DASHED"}, {"PLATE", 4},
                               {"STANDARD", 7},    {"FINEGRID", 8},           {"MASSDIAGRAM", 4},
                               {"BALANCELINE", 3}, {"MDORDINATES", 2},        {"MDSTATIONS", 2}};
    DxfWriter dxf(mass_diagram_lettering(state, grid.length_step), DxfWriter::ground_digits);
    // The border is inserted at the grid's corner and enlarged by the length step, so the grid
    // must have been placed by now.
    begin_ground_drawing(dxf, {"XSSHEET", std::move(border), {0, 0}, {-1.5, -1.5}, grid.corner, grid.length_step},
                         grid.length_step, layers);
    draw_lines(dxf, grid, diagram);
    label_ordinates(dxf, grid, 0.1, "");
    label_stations(dxf, grid, diagram, state.in_feet());
    return dxf.finish();
}

std::string mass_entities(const MassDiagram& diagram, const COMVAR& state, const HostScales& scales) {
    MassGrid grid;
    grid.length_step = scales.horizontal;
    grid.volume_step = scales.vertical;
    // The scales are given, so the grid grows with the diagram instead. A length of 3250 at 100 to
    // the unit gives floor(32.5 + 3) = 35 columns and 26.25 rows. Even without any length there
    // are 3 columns and 2.25 rows, enough to reach the row that writes the unit text.
    grid.columns = std::floor(length_of(diagram) / grid.length_step + 3);
    grid.rows = 0.75 * grid.columns;
    grid = placed(grid, diagram);

    DxfWriter dxf(mass_diagram_lettering(state, grid.length_step), DxfWriter::ground_digits, scales.origin);
    begin_entities(dxf);
    draw_lines(dxf, grid, diagram);
    // Lowering the text by half its height centres it on its grid line; on the full sheet it
    // stands 0.1 above the line.
    label_ordinates(dxf, grid, -label_height / 2, state.in_feet() ? "CUBIC YARDS" : "CUBIC METERS");
    label_stations(dxf, grid, diagram, state.in_feet());
    return dxf.finish();
}

}  // namespace vorentis::klquan
