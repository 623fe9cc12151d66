#pragma once

#include <optional>
#include <string>

#include "lib/plot/plotter.h"

namespace vorentis::klplt1 {

struct Model {
    SerialSettings line;
    /// It reports its pen position and acknowledges every line; otherwise the handshake alone paces it.
    bool answers = true;
};

/// A code that names no model is taken for the most common one, 10051.
Model model_for(float PLOTTERID);

/// The DM/PL language, in steps of a thousandth of a sheet unit.
class DMPLOUT : public Plotter {
public:
    DMPLOUT(PlotterLink& link, bool answers);

    void begin_sheet(const SheetGeometry& sheet) override;
    void begin_column(int column) override;
    void label_section(const SectionFigure& figure) override;
    void begin_surfaces() override;
    void draw_surface(const SurfacePen& pen, std::span<const Stroke> strokes) override;
    void end_column() override { buffer_.flush(); }
    void end_sheet() override;
    void end_plot() override;
    void abort() override;

private:
    void send(const std::string& command) { buffer_.PLOTSEND(command); }
    void transmit(const std::string& commands);
    BedPoint ask_origin();
    void take_pen(int pen);
    void set_window(int margin);

    BedPoint on_bed(double across, double up) const;
    std::string place(double across, double up) const;
    std::string place(double across, const char* up) const;
    std::string lettering(const std::string& text) const;
    void write_text(double across, double up, const std::string& text);
    void write_bottom_offsets();
    void write_top_offsets();
    void write_station(double edge, double base, const StationLabel& station);
    void thicken(BedPoint from, BedPoint to);

    PlotterLink& link_;
    bool answers_;
    SendBuffer buffer_;
    std::optional<SheetGeometry> sheet_;
    std::optional<int> pen_;
    BedPoint sheet_origin_;
    BedPoint column_origin_;
    /// Where the centre line lies from the present origin.
    double centre_ = 0;
};

}  // namespace vorentis::klplt1
