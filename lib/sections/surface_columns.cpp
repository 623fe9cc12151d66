/*
 * Places surfaces on the screen in columns, and finds where an arrow key leads from one to
 * another. A surface is known by its global number alone; index_of finds the column that holds it,
 * and rows, columns and moves are all derived from that. set_columns builds the columns of a
 * section set, and SurfacePointer draws such columns and keeps a pointer on one of their surfaces.
 */
#include "lib/sections/surface_columns.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/error.h"

namespace vorentis {
namespace {

constexpr int pointer_gap = 2;

/// Where the modes screen and the pin window put the names of each class under their one heading.
struct Arrangement {
    std::string_view heading;
    int heading_column;
    int first_column;
    // Zero where there is a single class and thus nothing to space.
    int column_spacing;
};

constexpr Arrangement all_classes{"ORIGINAL SURFACES  DESIGN SURFACES   ACTUAL SURFACES", 15, 17, 18};
constexpr Arrangement original_and_design{"ORIGINAL SURFACES       DESIGN SURFACES", 21, 23, 23};
constexpr Arrangement survey_originals{"SURVEY ORIGINAL SURFACES", 29, 35, 0};

void underlined(Frame& frame, int row, int column, std::string_view heading) {
    frame.say(row, column, heading);
    // The size in bytes serves as the width in cells, so a heading must have one byte for each
    // character. The line sign is converted to the code page first, which makes it a single byte
    // that can be repeated.
    frame.say(row + 1, column, std::string(heading.size(), glyphs("─").front()));
}

}  // namespace

SurfaceColumns::SurfaceColumns(std::vector<SurfaceColumn> columns, int heading_row,
                               std::optional<SpanningHeading> spanning)
    : columns_(std::move(columns)), heading_row_(heading_row), spanning_(std::move(spanning)) {}

// With a spanning heading the columns' own headings are not shown, so they may be empty.
void SurfaceColumns::draw(Frame& frame, const Project& project) const {
    if (spanning_) underlined(frame, heading_row_, spanning_->column, spanning_->text);
    for (const SurfaceColumn& column : columns_) {
        if (!spanning_) underlined(frame, heading_row_, column.screen_column, column.heading);
        for (int surface = column.first; surface < column.first + column.count; ++surface)
            frame.say(row_of(surface), column.screen_column, project.surface(surface).name);
    }
}

// With the heading on row 11 and a column that starts at surface 4, surface 6 stands on row 11 + 2
// + 6 - 4 = 15.
int SurfaceColumns::row_of(int surface) const { return heading_row_ + 2 + surface - column_holding(surface).first; }

// A column without surfaces matches no number, even when its `first` equals that of the next
// column. A number outside all columns fails the check, so callers must pass one that is listed.
int SurfaceColumns::index_of(int surface) const {
    const auto holds = [&](const SurfaceColumn& c) { return surface >= c.first && surface < c.first + c.count; };
    const auto found = std::ranges::find_if(columns_, holds);
    require(found != columns_.end());
    return static_cast<int>(found - columns_.begin());
}

int SurfaceColumns::after_key(int surface, Key key) const {
    const int index = index_of(surface);
    const SurfaceColumn& here = columns_[index];
    if (key == keys::down) return std::min(surface + 1, here.first + here.count - 1);
    if (key == keys::up) return std::max(surface - 1, here.first);
    if (key != keys::left && key != keys::right) return surface;

    const int step = key == keys::right ? 1 : -1;
    // Passes over columns without surfaces and stops at the first that has some. If there is none
    // on that side, the surface stays as it was.
    for (int other = index + step; other >= 0 && other < std::ssize(columns_); other += step) {
        const SurfaceColumn& there = columns_[other];
        // Keeps the row where it can. From surface 3 in a column starting at 1, a column of two
        // surfaces starting at 6 gives 6 + min(2, 1) = 7, its last.
        if (there.count > 0) return there.first + std::min(surface - here.first, there.count - 1);
    }
    return surface;
}

SurfaceColumns set_columns(const Project& project, int heading_row, bool with_actual) {
    // This choice counts for the design set alone; a survey set has just original surfaces and its
    // own arrangement.
    const Arrangement& design_set = with_actual ? all_classes : original_and_design;
    const Arrangement& arrangement = project.set == SectionSet::survey ? survey_originals : design_set;
    std::vector<SurfaceClass> classes{SurfaceClass::original};
    if (project.set == SectionSet::design) classes.push_back(SurfaceClass::design);
    if (project.set == SectionSet::design && with_actual) classes.push_back(SurfaceClass::actual);

    std::vector<SurfaceColumn> columns;
    for (const SurfaceClass kind : classes) {
        // The class's own number serves as the column's index. With the classes numbered 0, 1 and
        // 2, the names of the full arrangement stand at columns 17, 35 and 53.
        const int screen_column = arrangement.first_column + arrangement.column_spacing * static_cast<int>(kind);
        columns.push_back({"", screen_column, project.global_number(kind, 1), project.count(kind)});
    }
    return {columns, heading_row, SpanningHeading{arrangement.heading_column, std::string(arrangement.heading)}};
}

// The surface must be in one of the columns, since its place is looked up at once to show the
// pointer.
SurfacePointer::SurfacePointer(Frame& frame, const Project& project, SurfaceColumns columns, int surface)
    : frame_(frame), columns_(std::move(columns)), surface_(surface) {
    columns_.draw(frame, project);
    show("►");
}

// `show` writes at the place of `surface_`, so the old sign has to be erased before the number
// changes. When the key leads nowhere, nothing is redrawn.
void SurfacePointer::move(Key key) {
    const int next = columns_.after_key(surface_, key);
    if (next == surface_) return;
    show(" ");
    surface_ = next;
    show("►");
}

void SurfacePointer::show(std::string_view sign) {
    const int row = columns_.row_of(surface_);
    const int column = columns_.column_of(surface_) - pointer_gap;
    if (sign == " ") return frame_.say(row, column, " ");
    frame_.stress(row, column, glyphs(sign));
}

}  // namespace vorentis
