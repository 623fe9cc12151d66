#pragma once

// Surfaces listed one column for each class, as the choosers, the modes screen, the pin window and the list of
// switching keys show them.

#include <optional>
#include <string>
#include <vector>

#include "lib/frame/frame.h"
#include "lib/project/project.h"

namespace vorentis {

/// A column of surfaces: `count` surfaces from the global number `first` on, their names at `screen_column`.
struct SurfaceColumn {
    std::string heading;
    int screen_column;
    int first;
    int count;
};

/// One heading over all the columns, in place of their own.
struct SpanningHeading {
    int column;
    std::string text;
};

/// Where the surfaces of some columns stand: the headings on one row, underlined on the next, and the names from the
/// row after that. The arrow keys move among them: Up and Down within a column, Left and Right to the same row of the
/// nearest column that has surfaces, or to its last surface.
class SurfaceColumns {
public:
    SurfaceColumns(std::vector<SurfaceColumn> columns, int heading_row, std::optional<SpanningHeading> spanning = {});

    /// Writes the headings and the names.
    void draw(Frame& frame, const Project& project) const;
    int row_of(int surface) const;
    int column_of(int surface) const { return column_holding(surface).screen_column; }
    int first_surface() const { return columns_.at(0).first; }
    /// Where an arrow key leads from a surface; any other key, or an edge, leaves it where it is.
    int after_key(int surface, Key key) const;

private:
    int index_of(int surface) const;
    const SurfaceColumn& column_holding(int surface) const { return columns_[index_of(surface)]; }

    std::vector<SurfaceColumn> columns_;
    int heading_row_;
    std::optional<SpanningHeading> spanning_;
};

/// The set's surfaces under one heading, as the modes screen and the pin window show them; without the actual
/// surfaces for the template editor.
SurfaceColumns set_columns(const Project& project, int heading_row, bool with_actual = true);

/// Drawn columns with a pointer that stays where it is until an arrow key moves it.
class SurfacePointer {
public:
    /// Draws the columns, and the pointer at `surface`.
    SurfacePointer(Frame& frame, const Project& project, SurfaceColumns columns, int surface);

    /// The global number of the surface at the pointer.
    int surface() const { return surface_; }
    /// Any key but an arrow is ignored.
    void move(Key key);

private:
    void show(std::string_view sign);

    Frame& frame_;
    SurfaceColumns columns_;
    int surface_;
};

}  // namespace vorentis
