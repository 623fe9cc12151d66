#pragma once

// One cross-section as it stands in its column, with its labels: what every device draws in its own way.

#include <optional>
#include <string>
#include <vector>

#include "lib/plot/sheet_layout.h"

namespace vorentis {

/// A point of a column, in sheet units: to the right of the centre line, and above the column's bottom.
struct SheetPoint {
    double across = 0;
    double up = 0;
};

/// Points that are joined without lifting the pen.
using Stroke = std::vector<SheetPoint>;

/// A number with its sign position, and the grid line or height that it belongs to.
struct Label {
    std::string text;
    double place = 0;

    int length() const { return static_cast<int>(text.size()); }
};

/// A station as it stands in its circle: 1234.56 feet is " 12" above and "34.56" below the plus sign.
struct StationLabel {
    std::string upper;
    std::string lower;
    bool operator==(const StationLabel&) const = default;

    /// Less than one full station before station 0.
    bool minus_zero() const { return upper == "-0"; }
};

struct SectionFigure {
    int base = 0;
    StationLabel station;
    /// From the bottom up, each with its grid line.
    std::vector<Label> elevations;
    /// The design's elevation at the centre line, with a height just clear of the surfaces.
    std::optional<Label> centre_elevation;
    /// That of surface 1 is element 0; empty for a surface that is not plotted.
    std::vector<Stroke> surfaces;
};

StationLabel station_label(double station, bool feet);

/// The offset of each grid line, without its sign, from left to right. That of the centre line has the place 0.
std::vector<Label> offset_labels(const SheetGeometry& sheet);
/// The same in the order in which they lie along the device's axis, which in portrait format runs to the left.
std::vector<Label> offset_labels_along_axis(const SheetGeometry& sheet);

/// `surfaces` holds every surface of the project, without points where it is not plotted.
SectionFigure section_figure(const SheetGeometry& sheet, const Project& project, const Placement& placement,
                             const std::vector<Polyline>& surfaces, double TOL);

/// Whether a surface is the overbreak line, which is a separate piece on each side of the road.
bool is_overbreak(const Project& project, int surface);

/// The pieces of a surface that lie inside its column's window, as a plotter clips them.
std::vector<Stroke> clipped_to_column(const SheetGeometry& sheet, const Stroke& surface);

/// How many of a surface's points lie left of the centre line.
std::ptrdiff_t points_on_left(const Stroke& surface);

}  // namespace vorentis
