#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lib/alignment/equations.h"
#include "lib/klulib/records.h"
#include "lib/project/plot_settings.h"
#include "tests/support/workspace.h"

namespace vorentis {

/// The points of each surface at a station; those left out have no data.
using SurfacesAt = std::function<std::vector<Polyline>(double station)>;

/// Stores sections on the ground "SURFACE" and on these design surfaces, with default modes, and sets `FUNCODE` 1.
Project put_sections(Workspace& workspace, const std::vector<std::string>& design_surfaces,
                     const std::vector<double>& stations, const SurfacesAt& surfaces,
                     SectionSet set = SectionSet::design);

/// The design alignment's equations.
void put_equations(Workspace& workspace, const Equations& equations);

/// Stores the default plot settings for all stations from -1000 to 900000, after a change.
void put_plot_settings(Workspace& workspace, const Project& project, const std::function<void(PLOTPARM&)>& change = {});

/// Ground far wider than a column of 16 at 5 to the square: 800 at 100 left, 801 on the centre line, 806 at 200 right.
std::vector<Polyline> wide_ground(double station);
/// Columns that it overruns, one section to each.
void narrow_columns(PLOTPARM& settings);

/// A road in fill: the ground rises from 798 at 60 left to 804 at 60 right, and the crown is at 806.25.
std::vector<Polyline> fill_section(double station);

}  // namespace vorentis
