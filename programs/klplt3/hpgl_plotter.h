/*
 * Turns the calls of Plotter for sheets, columns, labels and surfaces into HP-GL commands for the
 * plotter at the end of a link. Single commands pass through send into buffer_, and end_column
 * flushes that buffer so that no command of a finished column is left waiting. The sheet, the pen
 * and the two origins are kept between calls.
 */
#pragma once

#include <optional>
#include <string>

#include "lib/plot/plotter.h"

namespace vorentis::klplt3 {

/// The HP-GL language. The plotter does the scaling: user units are thousandths of a sheet unit, counted from the
/// foot of the column's centre line.
class HPGLOUT : public Plotter {
public:
    explicit HPGLOUT(PlotterLink& link);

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
    void take_pen(int pen);
    void set_window(int margin);
    void set_letter_width(double centimetres);
    std::string line_type(char type) const;

    BedPoint on_bed(double across, double up) const;
    std::string pair(const std::string& across, const std::string& up) const;
    std::string place(double across, double up) const;
    void write_text(double across, double up, const std::string& text);
    void write_offsets(const std::string& up, const std::string& lower_up);
    void write_station(double edge, double base, const StationLabel& station);

    // Held by reference, so the link has to outlive the plotter; plot in klplt3.cpp declares the
    // link first.
    PlotterLink& link_;
    SendBuffer buffer_;
    std::optional<SheetGeometry> sheet_;
    std::optional<int> pen_;
    /// In plotter units.
    BedPoint sheet_origin_;
    BedPoint column_origin_;
};

}  // namespace vorentis::klplt3
