#pragma once

#include <vector>

#include "lib/design/station_range.h"
#include "programs/klquan/selection.h"

namespace vorentis::klquan {

/// The values of `FUNCODE`.
enum class Output { screen = 1, printer, text_file, mass_diagram_dxf };

/// One run of the program, as it was set up.
struct Job {
    Project project;
    Selection selection;
    Equations equations;
    /// The running station of every section of the project.
    std::vector<double> running;
    StationRange construction;
    SectionSpan constructed;
    /// The sections that a report shows; all that are constructed, except on the printer.
    SectionSpan reported;
};

/// The global numbers of the surfaces that the chosen ones are listed among.
std::vector<int> candidate_surfaces(const Project& project, SurfaceClass kind);

}  // namespace vorentis::klquan
