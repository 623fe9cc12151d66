#pragma once

#include "lib/frame/frame.h"
#include "lib/project/project.h"

namespace vorentis {

/// The names of a set's surfaces in a box, one column for each class, with a pointer that the arrow keys move.
class SurfaceColumns {
public:
    /// Draws the heading on `heading_row` and the names from two rows below it. The pointer starts at `surface`.
    SurfaceColumns(Frame& frame, const Project& project, int heading_row, int surface, bool with_actual = true);

    /// The global number of the surface at the pointer.
    int surface() const { return surface_; }
    /// Any key but an arrow is ignored.
    void move(Key key);

private:
    int row_of(int surface) const;
    int column_of(int surface) const;

    Frame& frame_;
    const Project& project_;
    int heading_row_;
    int surface_;
    int last_surface_;
    int first_column_;
    int column_spacing_;
};

}  // namespace vorentis
