/*
 * Lays out groups of stations side by side, one line of print at a time. print_group starts a new
 * page when there is too little room, has XSPRINT print the headings, then prints row after row of
 * points and repeats the headings whenever a page fills up. Both build their lines with across,
 * which joins one text per station with the given blanks. A text must therefore fill its column's
 * width, or the stations to its right shift.
 */
#include "programs/klprnt/listing.h"

#include <algorithm>
#include <functional>

namespace vorentis::klprnt {
namespace {

constexpr int value_gap = 6;

/// The blanks before a text in the first column, and between it and the same text in the next.
struct Spacing {
    int indent;
    int gap;
};

struct Columns {
    std::string_view heads;
    int gap;
    Spacing station;
    Spacing continued;
};

// The gaps keep one distance from column to column: 24 characters of heads and 12 blanks make 36,
// as do the 11 of (continued) and 25. With heights it is 54 + 24 and 11 + 67, both 78.
constexpr Columns plain_columns{"CL OFFSET      ELEVATION", 12, {0, 9}, {6, 25}};
constexpr Columns height_columns{"CL OFFSET        INST HT    ROD READING      ELEVATION", 24, {15, 51}, {21, 67}};

const Columns& columns_of(ListingForm form) { return form.with_heights ? height_columns : plain_columns; }

std::string across(const Group& group, Spacing spacing, const std::function<std::string(const ListedStation&)>& text) {
    std::string line;
    for (const ListedStation& listed : group) {
        line += blanks(&listed == &group.front() ? spacing.indent : spacing.gap);
        line += text(listed);
    }
    return line;
}

/// Prints the headings of a group.
void XSPRINT(Report& report, const COMVAR& state, ListingForm form, const Group& group, bool continued) {
    const Columns& columns = columns_of(form);
    const auto station = [&](const ListedStation& listed) {
        return masked("S T A T I O N " + state.STAFMT + R"( \\)", listed.station, listed.phantom ? "p" : " ");
    };
    report.empty_lines(2);
    report.OUTLINE(across(group, columns.station, station), !form.catch_points);
    // A blank line stands in for (continued), so both kinds of heading are equally deep.
    report.OUTLINE(continued ? across(group, columns.continued, [](const auto&) { return "(continued)"; }) : "");
    report.OUTLINE(across(group, {0, columns.gap}, [&](const auto&) { return std::string(columns.heads); }));
    report.rule();
    report.empty_lines();
}

std::string point_text(const COMVAR& state, ListingForm form, const ListedStation& listed, std::size_t index) {
    const auto length = [&](double value) { return masked(state.LENFMT, value); };
    const SectionPoint& point = listed.points[index];
    std::string text = length(point.offset) + blanks(value_gap);
    if (form.with_heights) {
        // Without an instrument height, what was entered in place of a rod reading is the elevation itself.
        const double height = listed.instrument_heights[index];
        // Height 105.20 and elevation 98.70 give a reading of 6.50; height 0 shows 98.70 again.
        const double reading = height == 0 ? point.elevation : height - point.elevation;
        text += length(height) + blanks(value_gap) + length(reading) + blanks(value_gap);
    }
    return text + length(point.elevation);
}

}  // namespace

void reduce_to_catch_points(ListedStation& listed) {
    const auto keep_ends = [](auto& values) {
        // A single point comes out twice, and an empty list, as when no heights were asked for,
        // stays empty.
        if (!values.empty()) values = {values.front(), values.back()};
    };
    keep_ends(listed.points);
    keep_ends(listed.instrument_heights);
}

void print_group(Report& report, const COMVAR& state, ListingForm form, const Group& group) {
    if (!report.has_room(form.catch_points ? 8 : 10)) report.PHEADER();
    XSPRINT(report, state, form, group, false);

    const Columns& columns = columns_of(form);
    std::size_t rows = 0;
    for (const ListedStation& listed : group) rows = std::max(rows, listed.points.size());
    for (std::size_t row = 0; row < rows; ++row) {
        if (!report.has_room(1)) {
            report.PHEADER();
            XSPRINT(report, state, form, group, true);
        }
        report.OUTLINE(across(group, {0, columns.gap}, [&](const ListedStation& listed) {
            // A station with fewer points gets blanks as wide as the heads, so those to its right
            // stay in their columns.
            if (row >= listed.points.size()) return blanks(static_cast<int>(columns.heads.size()));
            return point_text(state, form, listed, row);
        }));
    }
}

}  // namespace vorentis::klprnt
