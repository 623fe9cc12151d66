#pragma once

// KLPLT: the settings of the cross-section plots.

#include <vector>

#include "lib/frame/data_files.h"
#include "lib/project/project.h"

namespace vorentis {

/// Whether and how one surface is plotted.
struct SurfacePen {
    bool selected = true;
    int pen = 1;           ///< 0 to 9
    char line_type = '0';  ///< '0' to '9', or 'H' for a heavy line
    bool operator==(const SurfacePen&) const = default;
};

/// The plot settings as the user typed them. Sizes on the sheet are in inches, or in a metric project centimetres.
struct PLOTPARM {
    bool portrait = false;  ///< format "P": turned by 90 degrees; otherwise "L"
    double long_grid_factor = 1;
    double trans_grid_factor = 1;
    int horizontal_scale = 10;  ///< ground length for each sheet unit
    int vertical_scale = 5;
    double sheet_length = 32;
    double column_width = 32;
    double column_height = 21;
    double column_spacing = 0;
    int min_section_spacing = 4;
    double starting_station = 0;
    double ending_station = 0;
    double centre_line_shift = 0;
    std::vector<SurfacePen> surfaces;  ///< that of surface 1 is element 0
    bool operator==(const PLOTPARM&) const = default;
};

/// A thin line for an original surface, a heavy one for the others.
SurfacePen default_pen(SurfaceClass kind);
PLOTPARM default_plot_settings(const Project& project, bool feet);

/// Error 53 when the file is missing.
PLOTPARM read_plot_settings(const DataFiles& files, const Project& project);
void write_plot_settings(ProjectUpdate& update, const PLOTPARM& settings);

}  // namespace vorentis
