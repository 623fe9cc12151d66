/*
 * Converts the plot settings to sheet units and distributes the sections over columns and sheets.
 * SheetGeometry fixes the scales and grid lines first, and visible_range finds the elevations that
 * a section has to show. SHEETLAY then takes the sections in the given order and lets a Stack,
 * which remembers the last base and top, place each one above the one before. When a column is
 * full the next one begins, and earlier columns are not revisited.
 */
#include "lib/plot/sheet_layout.h"

#include <algorithm>
#include <cmath>

namespace vorentis {
namespace {

/// Lets a section touch a limit in spite of binary fractions.
constexpr double slack = 1e-9;

/// Halves go to the even neighbour.
int nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

void widen(std::optional<ElevationRange>& range, double elevation) {
    if (!range) range = {elevation, elevation};
    range->lowest = std::min(range->lowest, elevation);
    range->highest = std::max(range->highest, elevation);
}

/// The multiple of the vertical scale near the middle of a section, so that grid lines get round elevations.
double reference_elevation(ElevationRange range, int scale) {
    const double middle = std::nearbyint((range.lowest + range.highest) / 2);
    const double below = std::floor(middle / scale) * scale;
    // A middle of 116 at scale 10 goes up to 120, as 6 is at least half the scale. Zero and
    // negative middles always go down: -14 gives -20.
    return middle > 0 && middle - below >= scale / 2.0 ? below + scale : below;
}

/// Fills one column from the bottom up.
class Stack {
public:
    /// Nothing when the section would run into the labels at the top.
    std::optional<Placement> add(const SheetGeometry& sheet, const SectionExtent& extent) {
        const double reference = reference_elevation(extent.range, sheet.vertical_scale);
        const double bottom = (extent.range.lowest - reference) / sheet.vertical_scale;
        const double top = (extent.range.highest - reference) / sheet.vertical_scale;
        // The base is a whole grid line that keeps the spacing from the last base and the
        // section's lowest point off the last top. After base 4 and top 5.3, a bottom of -0.6
        // needs 6, but a spacing of 3 makes it 7.
        const double base = std::max(base_ + sheet.min_section_spacing, std::ceil(top_ - bottom - slack));
        if (base + top > sheet.column_height - 0.5 + slack) return std::nullopt;
        base_ = base;
        top_ = base + top;
        return Placement{extent.section, nearest(base), reference};
    }

private:
    double base_ = -1;
    double top_ = 1;  ///< the lowest square is kept for the offset labels
};

}  // namespace

SheetGeometry::SheetGeometry(const PLOTPARM& settings, const COMVAR& state, PaperUnit paper)
    : feet(state.in_feet()), portrait(settings.portrait) {
    const bool metric = state.UNITS == " M";
    const int typed_units = metric ? 2 : 1;
    // Plotters in inches take a metric sheet unit of 2 cm as the single 0.787401557, a hair under 2 / 2.54.
    constexpr double inches_to_two_centimetres = 0.787401557;
    // Settings are typed per inch or per centimetre, while a metric sheet unit is 2 cm: a column
    // width of 20 becomes 10 units, and a scale of 5 becomes 10.
    const double paper_units = metric && paper == PaperUnit::inch ? inches_to_two_centimetres : typed_units;
    long_factor = settings.long_grid_factor * paper_units;
    trans_factor = settings.trans_grid_factor * paper_units;
    horizontal_scale = settings.horizontal_scale * typed_units;
    vertical_scale = settings.vertical_scale * typed_units;
    sheet_length = settings.sheet_length / typed_units;
    column_width = settings.column_width / typed_units;
    column_height = settings.column_height / typed_units;
    column_spacing = settings.column_spacing / typed_units;
    min_section_spacing = nearest(static_cast<double>(settings.min_section_spacing) / typed_units);

    const int shift = nearest(-settings.centre_line_shift / horizontal_scale);
    // The outermost lines lie one unit inside the column's edges: a width of 16 without shift
    // gives -7 to 7, and a shift of -2 gives -9 to 5.
    first_line = nearest(-column_width / 2 + shift + 1);
    last_line = nearest(first_line - 2 + column_width);
}

int SheetGeometry::columns_per_sheet() const {
    // The last column needs no spacing after it, so one is added to the length. The small addend
    // keeps 2.99999 from being cut to 2.
    return static_cast<int>((sheet_length + column_spacing) / column_pitch() + 0.0001);
}

std::optional<ElevationRange> visible_range(const SheetGeometry& sheet, std::span<const Polyline> surfaces) {
    std::optional<ElevationRange> visible;
    std::optional<ElevationRange> whole;
    for (const Polyline& surface : surfaces) {
        for (const SectionPoint& point : surface) {
            const double across = point.offset / sheet.horizontal_scale;
            if (across >= sheet.first_line && across <= sheet.last_line) widen(visible, point.elevation);
            widen(whole, point.elevation);
        }
    }
    // A section with no point between the outer grid lines falls back on its full range; one
    // without points yields nothing.
    return visible ? visible : whole;
}

PlotLayout SHEETLAY(const SheetGeometry& sheet, std::span<const SectionExtent> sections) {
    PlotLayout layout;
    auto& sheets = layout.sheets;
    Stack stack;
    for (const SectionExtent& extent : sections) {
        auto placement = sheets.empty() ? std::nullopt : stack.add(sheet, extent);
        if (!placement) {
            stack = {};
            placement = stack.add(sheet, extent);
            if (!placement) {
                // The section does not fit even an empty column. The sheets so far are returned
                // with its number and whether dropping the minimum spacing would make it fit.
                SheetGeometry unspaced = sheet;
                unspaced.min_section_spacing = 0;
                return {sheets, extent.section, Stack{}.add(unspaced, extent).has_value()};
            }
            if (sheets.empty() || std::ssize(sheets.back()) >= sheet.columns_per_sheet()) sheets.emplace_back();
            sheets.back().emplace_back();
        }
        sheets.back().back().push_back(*placement);
    }
    return layout;
}

}  // namespace vorentis
