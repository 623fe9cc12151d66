#pragma once

// What a family of pen plotters has to be able to do, and the program that drives any of them.

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "lib/plot/plotter_link.h"
#include "lib/plot/section_figure.h"

namespace vorentis {

/// Draws sheets in one plotter language. All labels of a column come before its surfaces, to spare pen changes.
class Plotter {
public:
    virtual ~Plotter() = default;

    /// The port has just been opened; the pen stands at the sheet's origin.
    virtual void begin_sheet(const SheetGeometry& sheet) = 0;
    /// Sets the window of a column, counted from 0, takes pen 1 and writes the offsets along the bottom.
    virtual void begin_column(int column) = 0;
    virtual void label_section(const SectionFigure& figure) = 0;
    /// Writes the offsets along the top, draws the centre line, and narrows the window to keep the labels clear.
    virtual void begin_surfaces() = 0;
    virtual void draw_surface(const SurfacePen& pen, std::span<const Stroke> strokes) = 0;
    /// Sends what is left of a column that another follows.
    virtual void end_column() = 0;

    virtual void end_sheet() = 0;
    /// Ends the last sheet.
    virtual void end_plot() = 0;
    /// Ends a sheet early.
    virtual void abort() = 0;
};

/// A place on a plotter's bed, in the device's own units, along its first axis and its second.
struct BedPoint {
    double x = 0;
    double y = 0;
};

/// Rounds down to a plotter step, but not past one that binary fractions have just missed.
inline double whole_steps(double steps) { return std::floor(steps + 1e-6); }

/// A unit vector square to a segment, to the upper side.
BedPoint sideways(BedPoint from, BedPoint to);

/// The path that makes a segment heavy: from its end, round it at a distance given for each axis, and back.
std::array<BedPoint, 5> band_around(BedPoint from, BedPoint to, BedPoint distance);

/// The words of the request for a new sheet.
struct SheetPrompt {
    int column = 24;
    std::string_view text = "LOAD SHEET, POSITION PEN AT ORIGIN";
};

/// The whole work of a plotter program: the settings window, then sheet after sheet.
void plot_sections(Frame& frame, PlotterLink& link, Plotter& plotter, const SheetPrompt& prompt = {});

}  // namespace vorentis
