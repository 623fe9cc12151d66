/*
 * Gathers the ground and the stationing, works out how much of the profile to show, and draws it
 * for the profile or the ditch editor. PROFPLOT is the way in: profile_ranges collects the extent
 * of the data, profile_window adds height and margins, and draw_profile paints whatever window the
 * view has reached. The extent depends on the order in which data are taken in, since only the
 * first elevations can set up a starting band.
 */
#include "lib/design/profile_view.h"

#include <algorithm>
#include <optional>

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

/// A range that grows to hold what is added, from nothing.
class Range {
public:
    // Both ends are set together in include, so looking at one is enough.
    bool empty() const { return !low_; }
    void include(double value) {
        // The first value becomes both ends, since value_or falls back on the value itself.
        low_ = std::min(low_.value_or(value), value);
        high_ = std::max(high_.value_or(value), value);
    }
    /// Holds a band around the value when the range is still empty.
    void start_around(double value, double half_band) {
        // Whichever data come first decide: a first elevation of 100 gives 90 to 110, while a
        // range already begun is left alone.
        if (!empty()) return;
        include(value - half_band);
        include(value + half_band);
    }
    // Neither end may be asked for while the range is empty; profile_ranges checks that first.
    double low() const { return *low_; }
    double high() const { return *high_; }

private:
    std::optional<double> low_, high_;
};

struct Ranges {
    // Kept apart because stations can be known without elevations, as with ditches that have no
    // controlled DPI.
    Range stations, elevations;
};

constexpr double starting_band = 10;

void include_ditches(Ranges& ranges, const PerSide<std::vector<DPIREC>>& ditches) {
    // Keeps station 0 out of the range when there are no ditches at all; once one side has DPIs,
    // the other counts even if empty.
    if (ditches[Side::left].empty() && ditches[Side::right].empty()) return;
    for (const Side side : both_sides) {
        const std::vector<DPIREC>& ditch = ditches[side];
        // An uncontrolled DPI is stored at station 0.
        ranges.stations.include(ditch.empty() ? 0 : ditch.front().station);
        ranges.stations.include(ditch.empty() ? 0 : ditch.back().station);
        for (const DPIREC& dpi : ditch) {
            // Skipped before the band is started, so that the elevation of an uncontrolled DPI has
            // no influence.
            if (!dpi.controlled()) continue;
            ranges.elevations.start_around(dpi.elevation, starting_band);
            ranges.elevations.include(dpi.elevation);
        }
    }
}

void include_vpis(Ranges& ranges, const std::vector<VPIREC>& vpis) {
    if (vpis.empty()) return;
    ranges.stations.include(vpis.front().station);
    ranges.stations.include(vpis.back().station);
    ranges.elevations.start_around(vpis.front().elevation, starting_band);
    for (const VPIREC& vpi : vpis) ranges.elevations.include(vpi.elevation);
}

void include_ground(Ranges& ranges, const std::vector<ProfilePoint>& ground) {
    if (ground.empty()) return;
    ranges.stations.include(ground.front().station);
    ranges.stations.include(ground.back().station);
    // Ground starts the range without a band. Ground from 100 to 104 and then a VPI at 101 leave
    // 100 to 104; with the VPI first the result is 91 to 111.
    for (const ProfilePoint& point : ground) ranges.elevations.include(point.elevation);
}

void draw_line(Canvas& canvas, const std::vector<ProfilePoint>& points, int colour, LineStyle style) {
    // A single point makes no line, and the check also guards front() against an empty list.
    if (points.size() < 2) return;
    canvas.PLOTPT(points.front().station, points.front().elevation, colour);
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.LINETO(points[i].station, points[i].elevation, colour, style);
}

void mark_vpis(Canvas& canvas, const GradeLine& line) {
    constexpr double radius = 10;
    for (int i = 0; i < line.size(); ++i) {
        const VPIREC& vpi = line.vpis()[i];
        // Without a curve the three points coincide on the VPI; with one, the dashes run from its
        // beginning through the VPI to its end.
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
        // An uncontrolled DPI breaks the line on both sides of it, instead of pulling it to
        // station 0.
        if (from.controlled() && to.controlled()) {
            canvas.PLOTLINE(from.station, from.elevation, to.station, to.elevation, colour);
        }
    }
}

void draw_profile(Canvas& canvas, const WorldWindow& window, const ProfilePicture& picture) {
    // The ground is drawn first, so that the grade line, marks and ditch come on top of it.
    draw_line(canvas, picture.site.ground, canvas.ground_colour(), canvas.solid_style());
    const bool marks_vpis = picture.editor == ProfileEditor::design_profile;
    draw_line(canvas, picture.grade_line.outline(), grade_colour, marks_vpis ? solid_line : canvas.solid_style());
    if (marks_vpis) mark_vpis(canvas, picture.grade_line);
    if (picture.editor == ProfileEditor::ditches) draw_ditch(canvas, picture.ditches[picture.drawn_ditch]);
    PROFAXES(canvas, window, picture.site.equations, profile_grid, LabelRoom::narrow);
}

}  // namespace

ProfileSite read_profile_site(Frame& frame, double TOL) {
    // The equations are read before the project, so the stationing is there even when there is no
    // ground.
    ProfileSite site{read_equations(frame.files, KLDEQ), {}};
    const std::optional<Project> project = read_project_if_present(frame.files);
    if (!project) return site;
    const std::vector<double> elevations = CLGROUND(frame.files, *project, TOL);
    const std::vector<double> stations = running_sections_or_warn(frame, site.equations, *project);
    // Paired by position: elevation i belongs to section i, and there must be one for each
    // station.
    for (std::size_t i = 0; i < stations.size(); ++i) site.ground.push_back({stations[i], elevations[i]});
    return site;
}

WorldWindow profile_ranges(const ProfilePicture& picture) {
    Ranges ranges;
    if (picture.editor == ProfileEditor::design_profile) {
        include_ground(ranges, picture.site.ground);
        include_vpis(ranges, picture.grade_line.vpis());
    } else {
        include_ditches(ranges, picture.ditches);
        include_vpis(ranges, picture.grade_line.vpis());
        include_ground(ranges, picture.site.ground);
    }
    if (ranges.stations.empty()) return {-100, 100, 0, 50};
    const double first = ranges.stations.low();
    const double last = ranges.stations.high();
    // A profile that has only begun gets some road to go on along.
    const double end = same_station(first, last) ? first + 200 : last;
    const double start = same_station(first, last) ? first - 10 : first;
    // Reached when the only data are ditches without a controlled DPI.
    if (ranges.elevations.empty()) return {start, end, 0, 50};
    return {start, end, ranges.elevations.low(), ranges.elevations.high()};
}

WorldWindow profile_window(const ProfilePicture& picture) {
    constexpr double least_height = 50;
    WorldWindow ranges = profile_ranges(picture);
    // A range from 100 to 130 becomes 65 to 165. A height of exactly 50, such as the one used when
    // there are no elevations, stays.
    if (ranges.y2 - least_height < ranges.y1) {
        const double middle = (ranges.y1 + ranges.y2) / 2;
        ranges.y1 = middle - least_height;
        ranges.y2 = middle + least_height;
    }
    return with_margins(ranges);
}

void PROFPLOT(Frame& frame, View& view, const ProfilePicture& picture) {
    const WorldWindow full_view = profile_window(picture);
    // Must come before home is replaced: a window still equal to the old home has not been moved
    // by the user and follows the new data, and any other is kept.
    if (view.window == view.home) view.window = full_view;
    view.home = full_view;
    view.limit = profile_view_limit;
    show_graphic(frame, view,
                 [&](Canvas& canvas, const WorldWindow& window) { draw_profile(canvas, window, picture); });
}

}  // namespace vorentis
