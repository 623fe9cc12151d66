/*
 * Builds one sheet as a DXF drawing. The constructor sets up the paper and declares the layers,
 * begin_column fixes the origin from which later positions are measured, and add_section then
 * draws into that column, so a column has to be begun first. Positions stay in sheet units until
 * on_paper adds the origin and applies the paper's factors. Surfaces find their layers by number
 * in the list that surface_layers makes.
 */
#include "programs/klplt2/dxf_sheet.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/values.h"

namespace vorentis::klplt2 {
namespace {

constexpr double text_height = 0.15;
constexpr auto no_such_colour = static_cast<Fault>(39);

/// Two surfaces whose names differ only in what a layer name cannot hold share a layer.
std::vector<DxfLayer> all_layers(const std::vector<DxfLayer>& surfaces) {
    // The fixed layers come first, and a name already present is not added again, so surfaces
    // sharing a name take the colour of the first one.
    std::vector<DxfLayer> layers{{"0", 7},       {"OFFSETS", 4},       {"ELEVATIONS", 4}, {"STATIONS", 2},
                                 {"CIRCLES", 2}, {"CL_ELEVATIONS", 4}, {"FRAME", 7}};
    for (const DxfLayer& layer : surfaces) {
        if (std::ranges::find(layers, layer.name, &DxfLayer::name) == layers.end()) layers.push_back(layer);
    }
    return layers;
}

}  // namespace

std::vector<DxfLayer> surface_layers(const Project& project, const std::vector<MODEREC>& modes) {
    // Indexed by screen colour less one: screen colour 1 becomes 7, 2 becomes 11 and 15 becomes
    // 13.
    constexpr std::array drawing_colours{7, 11, 1, 9, 14, 10, 15, 8, 5, 3, 4, 12, 6, 2, 13};
    std::vector<DxfLayer> layers;
    for (int surface = 1; surface <= project.NS(); ++surface) {
        const SurfaceClass kind = project.class_of(surface);
        const std::string prefix = kind == SurfaceClass::original ? "ORIG" : class_word(kind);
        const int colour = modes[surface - 1].colour;
        // Checked before the lookup below, where a colour of 0 would index in front of the table.
        require(colour >= 1 && colour <= 15, no_such_colour);
        // One entry for each surface, even when names repeat, because write_surface looks a layer
        // up by the surface's number.
        layers.push_back(
            {prefix + "_" + fit_for_layer_name(project.surface(surface).name), drawing_colours[colour - 1]});
    }
    return layers;
}

DXFSHEET::DXFSHEET(const SheetGeometry& sheet, const COMVAR& state, const Project& project,
                   std::vector<DxfLayer> surfaces)
    : sheet_(sheet),
      project_(project),
      surface_layers_(std::move(surfaces)),
      dxf_(section_sheet_lettering(state, sheet.horizontal_scale), DxfWriter::single_digits) {
    const DrawingPoint square{sheet.long_factor, sheet.trans_factor};
    const double width = sheet.portrait ? sheet.column_width : sheet.sheet_length;
    const double height = sheet.portrait ? sheet.sheet_length : sheet.column_height;
    // Uses the member, as the parameter's contents have been moved into it.
    begin_paper_drawing(dxf_, {width * square.x, height * square.y}, square, text_height * square.x,
                        all_layers(surface_layers_));
}

void DXFSHEET::begin_column(int column) {
    const double start = column * sheet_.column_pitch();
    // One sheet unit is left outside the first offset line: with first_line -8 the centre line
    // stands 9 units in.
    const double centre = 1 - sheet_.first_line;
    column_origin_ = sheet_.portrait ? DrawingPoint{centre, start} : DrawingPoint{start + centre, 0};
    write_offsets(0.1);
    write_offsets(sheet_.column_height - 0.25);
    if (sheet_.has_centre_line()) {
        // Stops short of both rows of offsets: the lower letters reach from 0.1 to 0.25 at factor
        // 1, and the line ends at 0.32.
        dxf_.DXFLINE("OFFSETS", on_paper({0, sheet_.column_height - 0.32}), on_paper({0, 0.32}));
    }
}

void DXFSHEET::add_section(const SectionFigure& figure) {
    for (int i = 0; i < std::ssize(figure.surfaces); ++i) write_surface(i + 1, figure.surfaces[i]);
    if (const auto& label = figure.centre_elevation) {
        write_text("CL_ELEVATIONS", {0, label->place}, Justify::on_decimal_point, label->text);
    }
    write_station(sheet_.right_edge(), figure);
    for (const Label& label : figure.elevations) {
        write_text("ELEVATIONS", {sheet_.right_edge() - 0.65, label.place + 0.025}, Justify::right, label.text);
    }
    write_station(sheet_.left_edge(), figure);
    for (const Label& label : figure.elevations) {
        // Trimmed because the text is set from its left end, where leading blanks would push the
        // digits away from the edge.
        write_text("ELEVATIONS", {sheet_.left_edge() + 0.65, label.place + 0.025}, Justify::left, trimmed(label.text));
    }
}

DrawingPoint DXFSHEET::on_paper(SheetPoint point) const {
    // The origin is in sheet units too, so it is added before the factors are applied.
    return {(column_origin_.x + point.across) * sheet_.long_factor,
            (column_origin_.y + point.up) * sheet_.trans_factor};
}

void DXFSHEET::write_text(std::string_view layer, SheetPoint at, Justify justify, std::string_view text) {
    dxf_.DXFTEXT(layer, on_paper(at), text_height * sheet_.long_factor, justify, text);
}

void DXFSHEET::write_offsets(double up) {
    for (const Label& label : offset_labels(sheet_)) {
        write_text("OFFSETS", {label.place, up}, Justify::centre, label.place == 0 ? "C" : trimmed(label.text));
        // Set slightly lower and to the right of the C, so that the two letters together mark the
        // centre line.
        if (label.place == 0) write_text("OFFSETS", {0, up - 0.04}, Justify::left, "L");
    }
}

void DXFSHEET::write_station(double edge, const SectionFigure& figure) {
    const double base = figure.base;
    if (sheet_.feet) dxf_.DXFCIRCLE("CIRCLES", on_paper({edge, base}), 0.5 * sheet_.long_factor);
    write_text("STATIONS", {edge, base + 0.1}, Justify::centre, trimmed(figure.station.upper));
    write_text("STATIONS", {edge, base - 0.29}, Justify::centre, figure.station.lower);
    write_text("STATIONS", {edge, base}, Justify::on_plus_sign, "+");
}

void DXFSHEET::write_surface(int surface, const Stroke& points) {
    const std::ptrdiff_t left = points_on_left(points);
    // An overbreak surface with at least two points on the left is split there, leaving its two
    // sides unconnected: with 5 points and 3 on the left, points 1 to 3 and 4 to 5 are drawn
    // apart. Otherwise gap is 0, the first part is empty and the second holds the whole stroke.
    const std::ptrdiff_t gap = is_overbreak(project_, surface) && left >= 2 ? left : 0;
    const std::string& layer = surface_layers_[surface - 1].name;
    // A wide section is cut off at its column's window, as on a plotter, clear of the labels and the next column.
    for (const Stroke& side :
         {Stroke(points.begin(), points.begin() + gap), Stroke(points.begin() + gap, points.end())}) {
        for (const Stroke& piece : clipped_to_column(sheet_, side)) {
            std::vector<DrawingPoint> line;
            line.reserve(piece.size());
            for (const SheetPoint& point : piece) line.push_back(on_paper(point));
            dxf_.polyline(layer, 0, line);
        }
    }
}

}  // namespace vorentis::klplt2
