#pragma once

#include <optional>
#include <vector>

#include "lib/frame/frame.h"
#include "lib/project/plot_settings.h"

namespace vorentis {

/// The command line of the plotters' settings window.
void show_plotter_commands(Frame& frame);

/// The lower half of that window: which surfaces are plotted, and with which pen and line type.
class SurfaceList {
public:
    SurfaceList(Frame& frame, const Project& project, std::vector<SurfacePen>& pens);

    void show();
    /// Runs the list until the user gives the command "B" or "E", or goes back up to the fields.
    std::optional<Key> PLOTSURF();

private:
    /// A class that has surfaces, and where their names stand.
    struct Column {
        SurfaceClass kind;
        int screen_column;
    };
    /// Both count from 0.
    struct Cursor {
        int column = 0;
        int position = 0;
    };

    int surface_at(Cursor cursor) const;
    int row_of(Cursor cursor) const { return heading_row_ + 2 + cursor.position; }
    void show_entry(Cursor cursor);
    void show_pen_command();
    Key wait_at(Cursor cursor);
    void move(Cursor& cursor, Key key) const;
    void edit_pen(SurfacePen& pen);

    Frame& frame_;
    const Project& project_;
    std::vector<SurfacePen>& pens_;
    std::vector<Column> columns_;
    int heading_row_;
    int pen_row_;
};

}  // namespace vorentis
