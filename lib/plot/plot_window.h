#pragma once

#include <string_view>
#include <vector>

#include "lib/frame/frame.h"
#include "lib/plot/window_fields.h"
#include "lib/project/plot_settings.h"

namespace vorentis {

/// Plotters get the whole screen and a list of surfaces with their pens; DXF sheets fit under the title block.
enum class PlotOutput { plotter, dxf };

/// Whether the program was started for the design alignment, and not for the survey's.
inline bool plots_design_alignment(const COMVAR& state) { return state.FUNCODE == 1; }

/// The window in which every cross-section plot is set up.
class PLOTWIND {
public:
    /// Reads KLPLT, after creating it if need be, and draws the window.
    PLOTWIND(Frame& frame, const Project& project, PlotOutput output);

    /// Lets the user edit the settings and saves them. True to begin plotting, false to end the program.
    bool PLOTSETUP();

    /// A notice in place of the commands.
    void tell(std::string_view text);
    /// Shows which section is in hand, and that F1 ends the plot.
    void show_progress(double station);
    void clear_commands();

    PLOTPARM settings;

private:
    void draw();
    void show_commands();
    void show_field(const WindowField& field);
    Key FIELDEDIT(const WindowField& field);
    Key edit_until_command();

    Frame& frame_;
    const Project& project_;
    PlotOutput output_;
    WindowFields fields_;
};

}  // namespace vorentis
