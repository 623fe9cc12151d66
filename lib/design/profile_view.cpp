#include "lib/design/profile_view.h"

#include <algorithm>

#include "lib/alignment/alignment_files.h"
#include "lib/design/centre_line_ground.h"
#include "lib/design/profile_axes.h"
#include "lib/design/station_questions.h"
#include "lib/project/project_file.h"

namespace vorentis {
namespace {

constexpr int white = 1;
constexpr int grade_colour = 3;
constexpr int yellow = 14;

/// The ditch points, the VPIs and the ground.
std::vector<ProfilePoint> points_in(const ProfilePicture& picture) {
    std::vector<ProfilePoint> points;
    for (const auto* side : {&picture.ditch, &picture.other_ditch}) {
        for (const DPIREC& dpi : *side) {
            if (dpi.controlled()) points.push_back({dpi.station, dpi.elevation});
        }
    }
    for (const VPIREC& vpi : picture.grade_line.vpis()) points.push_back({vpi.station, vpi.elevation});
    points.insert(points.end(), picture.site.ground.begin(), picture.site.ground.end());
    return points;
}

WorldWindow ranges_of(const std::vector<ProfilePoint>& points) {
    if (points.empty()) return {-100, 100, 0, 50};
    const auto [first, last] = std::ranges::minmax(points, {}, &ProfilePoint::station);
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &ProfilePoint::elevation);
    // A profile that has only begun gets some road to go on along.
    if (same_station(first.station, last.station)) {
        return {first.station - 10, first.station + 200, lowest.elevation, highest.elevation};
    }
    return {first.station, last.station, lowest.elevation, highest.elevation};
}

void draw_line(Canvas& canvas, const std::vector<ProfilePoint>& points, int colour, LineStyle style) {
    if (points.size() < 2) return;
    canvas.PLOTPT(points.front().station, points.front().elevation, colour);
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.LINETO(points[i].station, points[i].elevation, colour, style);
}

void mark_vpis(Canvas& canvas, const GradeLine& line) {
    constexpr double radius = 10;
    for (int i = 0; i < line.size(); ++i) {
        const VPIREC& vpi = line.vpis()[i];
        const std::vector<ProfilePoint> tangents{line.curve_begin(i), {vpi.station, vpi.elevation}, line.curve_end(i)};
        for (const ProfilePoint& point : tangents) canvas.PLOTMARK(point.station, point.elevation, radius, white);
        draw_line(canvas, tangents, white, dashed_line);
    }
}

void draw_ditch(Canvas& canvas, const std::vector<DPIREC>& ditch) {
    const int colour = canvas.display() == Adapter::ega_one_page ? white : yellow;
    for (std::size_t i = 1; i < ditch.size(); ++i) {
        const DPIREC& from = ditch[i - 1];
        const DPIREC& to = ditch[i];
        if (from.controlled() && to.controlled()) {
            canvas.PLOTLINE(from.station, from.elevation, to.station, to.elevation, colour);
        }
    }
}

void draw_profile(Canvas& canvas, const WorldWindow& window, const ProfilePicture& picture) {
    draw_line(canvas, picture.site.ground, canvas.ground_colour(), canvas.solid_style());
    draw_line(canvas, picture.grade_line.outline(), grade_colour,
              picture.marks_vpis ? solid_line : canvas.solid_style());
    if (picture.marks_vpis) mark_vpis(canvas, picture.grade_line);
    draw_ditch(canvas, picture.ditch);
    PROFAXES(canvas, window, picture.site.equations, profile_grid, LabelRoom::narrow);
}

}  // namespace

ProfileSite read_profile_site(Frame& frame, double TOL) {
    ProfileSite site{read_equations(frame.files, KLDEQ), {}};
    const std::optional<Project> project = read_project_if_present(frame.files);
    if (!project) return site;
    const std::vector<double> elevations = CLGROUND(frame.files, *project, TOL);
    const std::vector<double> stations = running_sections_or_warn(frame, site.equations, *project);
    for (std::size_t i = 0; i < stations.size(); ++i) site.ground.push_back({stations[i], elevations[i]});
    return site;
}

WorldWindow profile_window(const ProfilePicture& picture) {
    constexpr double least_height = 50;
    WorldWindow ranges = ranges_of(points_in(picture));
    if (ranges.y2 - ranges.y1 < least_height) {
        const double middle = (ranges.y1 + ranges.y2) / 2;
        ranges.y1 = middle - least_height;
        ranges.y2 = middle + least_height;
    }
    return with_margins(ranges);
}

void PROFPLOT(Frame& frame, View& view, const ProfilePicture& picture) {
    const WorldWindow full_view = profile_window(picture);
    if (view.window == view.home) view.window = full_view;
    view.home = full_view;
    view.limit = profile_view_limit;
    show_graphic(frame, view,
                 [&](Canvas& canvas, const WorldWindow& window) { draw_profile(canvas, window, picture); });
}

}  // namespace vorentis
