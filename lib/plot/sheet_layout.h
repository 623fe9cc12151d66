#pragma once

// How cross-sections are laid out on sheets: stacked upward in columns, which follow each other along the sheet.
// Lengths are in sheet units, one square of the paper's grid: an inch, or in a metric project two centimetres.

#include <optional>
#include <span>
#include <vector>

#include "lib/klulib/records.h"
#include "lib/project/plot_settings.h"

namespace vorentis {

/// The unit in which a device measures its paper in a metric project.
enum class PaperUnit { inch, centimetre };

/// The plot settings in sheet units, and what follows from them.
struct SheetGeometry {
    SheetGeometry(const PLOTPARM& settings, const COMVAR& state, PaperUnit paper);

    bool feet;
    bool portrait;
    double long_factor;  ///< paper units to a sheet unit along the device's first axis
    double trans_factor;
    int horizontal_scale;  ///< ground length to a sheet unit
    int vertical_scale;
    double sheet_length;
    double column_width;
    double column_height;
    double column_spacing;
    int min_section_spacing;
    /// The outermost labelled grid lines of a column, counted to the right from the centre line.
    int first_line = 0;
    int last_line = 0;

    /// What a column takes up along the sheet, and across it.
    double column_length() const { return portrait ? column_height : column_width; }
    double column_breadth() const { return portrait ? column_width : column_height; }
    double column_pitch() const { return column_length() + column_spacing; }
    /// 0 when not even one fits.
    int columns_per_sheet() const;

    /// The label edges, on which the stations stand, measured from the centre line.
    double left_edge() const { return first_line - 0.5; }
    double right_edge() const { return last_line + 0.5; }
    bool has_centre_line() const { return left_edge() < -1.5 && right_edge() > 1.5; }
    /// Where a column's surfaces may run, from the centre line: the column less a square on each offset side, which
    /// the labels take.
    double surfaces_from() const { return first_line; }
    double surfaces_to() const { return first_line - 2 + column_width; }
    bool has_room_for_centre_label() const { return left_edge() < -2 && right_edge() > 2; }
};

struct ElevationRange {
    double lowest = 0;
    double highest = 0;
};

/// The range of the points between the column's outermost grid lines or, if none lies there, of all points.
/// Nothing for a section without points.
std::optional<ElevationRange> visible_range(const SheetGeometry& sheet, std::span<const Polyline> surfaces);

/// A section that is to be plotted, by its index in the project.
struct SectionExtent {
    int section = 0;
    ElevationRange range;
};

/// Where a section stands in its column: the round elevation `reference` lies on the grid line `base`.
struct Placement {
    int section = 0;
    int base = 0;
    double reference = 0;
    bool operator==(const Placement&) const = default;
};

using ColumnLayout = std::vector<Placement>;
using SheetLayout = std::vector<ColumnLayout>;

struct PlotLayout {
    std::vector<SheetLayout> sheets;
    /// The first section that does not fit even an empty column; the layout ends before it.
    std::optional<int> too_tall;
    /// Whether it would fit there but for the minimum section spacing.
    bool spacing_too_large = false;
};

/// Stacks the sections, in order, into columns and sheets. At least one column must fit a sheet.
PlotLayout SHEETLAY(const SheetGeometry& sheet, std::span<const SectionExtent> sections);

}  // namespace vorentis
