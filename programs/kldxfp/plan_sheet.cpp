/*
 * Fits the plan and profile sheet around the design alignment. The scale is settled first, because
 * the first label, the lead and the origin are all stepped from it. The profile grid then takes
 * the finished sheet and adds a vertical step and a foot elevation, which together turn a station
 * and elevation into a drawing point.
 */
#include "programs/kldxfp/plan_sheet.h"

#include <algorithm>
#include <cmath>

#include "lib/dxf/drawing_scale.h"

namespace vorentis::kldxfp {
namespace {

constexpr double largest_scale = 10000;

double round_down(double value, double step) { return std::floor(value / step) * step; }

}  // namespace

PlanSheet::PlanSheet(const Alignment& survey, const Alignment& design) : first_station(design.front().station) {
    const auto [west, east] = std::ranges::minmax(design, {}, [](const PIREC& pi) { return pi.point.east; });
    const auto [south, north] = std::ranges::minmax(design, {}, [](const PIREC& pi) { return pi.point.north; });
    const double length = std::max(design.back().station - first_station, east.point.east - west.point.east);
    const double height = north.point.north - south.point.north;
    const double margins = 0.1 * length;
    scale = engineers_scale(std::max((height + margins) / plan_height, (length + margins) / plan_width), largest_scale);

    // Roughly centred, the grid stepped from the survey's stationing, so that the labelled stations of the design
    // fall on the sheet's grid lines.
    const double first_survey_station = survey.front().station;
    // At a scale of 100, a survey that starts at 1234 lies 34 past a round station, so a design
    // that starts at 5000 gets its first label at 4966.
    first_label = first_station - (first_survey_station - round_down(first_survey_station, scale));
    const double lead =
        round_down((plan_width * scale - length) / 2, scale) + side_margin * scale + first_station - first_label;
    const bool eastward = survey.back().point.east > survey.front().point.east - 0.01;
    direction = eastward ? 1 : -1;
    first_station_x = eastward ? west.point.east : east.point.east;
    // The lead is measured from the edge where the stations begin. When they grow westward that is
    // the right edge, so the sheet's width is taken off to reach the left one.
    origin.x = eastward ? first_station_x - lead : first_station_x + lead - sheet_width * scale;
    origin.y = round_down(south.point.north, scale) - round_down((plan_height * scale - height) / 2, scale);
}

ProfileGrid::ProfileGrid(const PlanSheet& sheet, const std::vector<ProfilePoint>& points) : sheet(sheet) {
    const auto [low, high] = std::ranges::minmax(points, {}, &ProfilePoint::elevation);
    const double range = high.elevation - low.elevation;
    const double needed = range / profile_height;
    // Points from 101 to 133 need 3.2 to a sheet unit, so the step is 5. Of the 50 that the grid
    // then covers 18 are spare, and half of that below 101 gives 92, rounded down to a foot of 90.
    step = needed <= 1 ? 1 : needed <= 5 ? 5 : engineers_scale(needed, largest_scale);
    lowest = round_down(low.elevation - (step * profile_height - range) / 2, step);
}

DrawingPoint ProfileGrid::place(ProfilePoint point) const {
    return {sheet.x_of(point.station), sheet.profile_bottom() + (point.elevation - lowest) / step * sheet.scale};
}

}  // namespace vorentis::kldxfp
