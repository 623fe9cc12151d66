#pragma once

#include <string>
#include <vector>

#include "lib/dxf/dxf_head.h"
#include "lib/plot/section_figure.h"
#include "lib/project/surface_modes.h"

namespace vorentis::klplt2 {

/// The layer of each surface, in the colour nearest to the one it has on the screen. Error 39 for a surface whose
/// screen colour is not one of 1 to 15.
std::vector<DxfLayer> surface_layers(const Project& project, const std::vector<MODEREC>& modes);

/// One sheet as a DXF drawing in paper units. Sections stand upright in both formats: in portrait format the
/// columns follow each other upward.
class DXFSHEET {
public:
    DXFSHEET(const SheetGeometry& sheet, const COMVAR& state, const Project& project, std::vector<DxfLayer> surfaces);

    /// Starts a column, counted from 0, with its offsets and its centre line.
    void begin_column(int column);
    void add_section(const SectionFigure& figure);
    std::string finish() { return dxf_.finish(); }

private:
    DrawingPoint on_paper(SheetPoint point) const;
    void write_text(std::string_view layer, SheetPoint at, Justify justify, std::string_view text);
    void write_offsets(double up);
    void write_station(double edge, const SectionFigure& figure);
    void write_surface(int surface, const Stroke& points);

    SheetGeometry sheet_;
    const Project& project_;
    std::vector<DxfLayer> surface_layers_;
    DxfWriter dxf_;
    /// The foot of the column's centre line, in sheet units.
    DrawingPoint column_origin_;
};

}  // namespace vorentis::klplt2
