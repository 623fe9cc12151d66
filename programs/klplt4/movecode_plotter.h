#pragma once

#include <optional>
#include <string>
#include <utility>

#include "programs/klplt4/movecode.h"

namespace vorentis::klplt4 {

/// Draws the sheets with the MOVECODE primitives. The plotter knows no scaling, so every point is worked out here.
class MOVEOUT : public Plotter {
public:
    explicit MOVEOUT(SendBlock send) : send_(std::move(send)) {}

    void begin_sheet(const SheetGeometry& sheet) override;
    void begin_column(int column) override;
    void label_section(const SectionFigure& figure) override;
    void begin_surfaces() override;
    void draw_surface(const SurfacePen& pen, std::span<const Stroke> strokes) override;
    void end_column() override { stream_->flush(); }
    void end_sheet() override;
    void end_plot() override { end_sheet(); }
    void abort() override;

private:
    /// Inches to a sheet unit in the direction of the offsets, and of the elevations.
    double across_factor() const { return sheet_->portrait ? sheet_->trans_factor : sheet_->long_factor; }
    double up_factor() const { return sheet_->portrait ? sheet_->long_factor : sheet_->trans_factor; }
    BedPoint on_bed(SheetPoint point) const;

    void take_pen(int pen);
    void set_window(int margin);
    void write_text(SheetPoint at, const std::string& text);
    void write_offsets(double up);
    void write_station(double edge, int base, int inward, const StationLabel& station);

    SendBlock send_;
    std::optional<MoveStream> stream_;
    std::optional<SheetGeometry> sheet_;
    std::optional<int> pen_;
    double column_start_ = 0;
};

}  // namespace vorentis::klplt4
