#pragma once

// Where things lie on the plan and profile sheet. The drawing is in the plan's own eastings and northings; the
// sheet and the profile are fitted around the design alignment.

#include <vector>

#include "lib/alignment/alignment.h"
#include "lib/design/grade_line.h"
#include "lib/dxf/dxf_writer.h"

namespace vorentis::kldxfp {

/// The sheet in sheet units. Its grid starts this far in from either side.
constexpr double sheet_width = 33.5;
constexpr double side_margin = 0.75;
constexpr double plan_width = 32;
constexpr double plan_height = 10.5;
constexpr int profile_height = 10;

struct PlanSheet {
    /// The stations run the way the survey does, so that the profile reads in step with the plan above it.
    PlanSheet(const Alignment& survey, const Alignment& design);

    /// Ground units to a sheet unit.
    double scale = 10;
    /// The sheet's left edge, where the plan meets the profile.
    DrawingPoint origin;
    /// 1 when the stations grow to the east, -1 when to the west.
    int direction = 1;
    double first_station = 0;
    double first_station_x = 0;
    /// The design station of the first label and of the grid line under it: the design's first station, set back by
    /// as much as the survey's first station lies past a round station. Round stations when both start alike.
    double first_label = 0;

    /// The one place of a running station on the station axis.
    double x_of(double station) const { return first_station_x + direction * (station - first_station); }
    double station_at(double x) const { return first_station + direction * (x - first_station_x); }
    double profile_bottom() const { return origin.y - profile_height * scale; }
};

/// The profile's grid: a round elevation at its foot, and a round step for each sheet unit.
struct ProfileGrid {
    /// Centres the points on the grid. There must be one.
    ProfileGrid(const PlanSheet& sheet, const std::vector<ProfilePoint>& points);

    PlanSheet sheet;
    double step = 1;
    double lowest = 0;

    DrawingPoint place(ProfilePoint point) const;
};

}  // namespace vorentis::kldxfp
