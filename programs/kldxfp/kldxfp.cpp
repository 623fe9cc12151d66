/*
 * Draws the plan of both alignments and, below the same header, the profiles of ground, grade and
 * ditches as one DXF file. write_plan_and_profile reads the alignments and profiles first, then
 * draws header, plan, profiles and station labels in that order into one DxfWriter. Ground, grade,
 * ditches and right of way may each be missing, and their part is then left out. The design
 * alignment must have a point, since its ends set the first range of stations. The file is written
 * in the last step, so an error raised before it leaves the file on disk untouched.
 */
#include "programs/kldxfp/kldxfp.h"

#include <algorithm>

#include "lib/alignment/alignment_files.h"
#include "lib/design/centre_line_ground.h"
#include "lib/design/station_questions.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "programs/kldxfp/plan_drawing.h"
#include "programs/kldxfp/profile_drawing.h"

namespace vorentis {
namespace kldxfp {
namespace {

/// All that the profile shows, in running stations.
struct Profiles {
    std::vector<ProfilePoint> ground;
    std::vector<VPIREC> vpis;
    DitchProfiles ditches;
};

// The row is blanked first, or the ends of a longer item would remain. The text is centred on
// column 40: the 14 characters of "DITCH PROFILES" start at 33.
void show_item(Frame& frame, std::string_view item) {
    frame.say(16, 10, blanks(60));
    frame.stress(16, 40 - static_cast<int>(item.size()) / 2, item);
}

/// A section that does not reach the centre line says nothing about the ground there, and is left out.
std::vector<ProfilePoint> read_ground(Frame& frame, const Equations& equations) {
    // A project is optional here; without one there is simply no ground profile.
    const auto project = read_project_if_present(frame.files);
    if (!project) return {};
    // Holds one running station for each section, in the same order, as the loop below reads both
    // by one index.
    const std::vector<double> running = running_sections_or_warn(frame, equations, *project);
    constexpr double on_centre_line = 0.01;
    SectionReader reader(frame.files, *project);
    std::vector<ProfilePoint> ground;
    for (int i = 0; i < project->NX(); ++i) {
        const Polyline points = reader.points(project->sections[i], ground_surface);
        // The first point must lie left of 0.01, so a section that begins at offset 0.5 is
        // skipped, while one that begins exactly at 0 still counts.
        if (points.empty() || points.front().offset >= on_centre_line) continue;
        if (const auto elevation = centre_line_elevation(points, on_centre_line)) {
            ground.push_back({running[i], *elevation});
        }
    }
    return ground;
}

/// The points that the profile's grid is fitted to: the ditches count only when there is nothing else.
std::vector<ProfilePoint> governing_points(const Profiles& profiles) {
    // Ground points and VPIs count together, so the grid has room for both. The result is not
    // sorted by station, and it is empty when there is nothing to draw a profile from.
    std::vector<ProfilePoint> points = profiles.ground;
    for (const VPIREC& vpi : profiles.vpis) points.push_back({vpi.station, vpi.elevation});
    if (!points.empty()) return points;
    for (const auto* side : {&profiles.ditches.left, &profiles.ditches.right}) {
        for (const DPIREC& point : *side) {
            // Ditch points that are not controlled have no say in the grid.
            if (point.controlled()) points.push_back({point.station, point.elevation});
        }
    }
    return points;
}

void draw_profiles(Frame& frame, DxfWriter& dxf, const ProfileGrid& grid, const Profiles& profiles) {
    if (!profiles.ground.empty()) {
        show_item(frame, "ORIGINAL CENTERLINE PROFILE");
        draw_ground(dxf, grid, profiles.ground);
    }
    if (!profiles.vpis.empty()) {
        show_item(frame, "DESIGN CENTERLINE PROFILE");
        draw_grade(dxf, grid, profiles.vpis, frame.state.TOL());
    }
    // True as soon as either side differs from an empty profile; both sides are then passed on,
    // even if one has no points.
    if (profiles.ditches != DitchProfiles{}) {
        show_item(frame, "DITCH PROFILES");
        draw_ditch(dxf, grid, "LEFTDITCH", profiles.ditches.left);
        draw_ditch(dxf, grid, "RIGHTDITCH", profiles.ditches.right);
    }
    label_elevations(dxf, grid, profiles.vpis.empty() ? "ENOTES" : "VNOTES");
}

// The letters 'S' and 'D' choose the family of layers, so both alignments share one routine and
// still land on layers of their own.
void draw_plan(Frame& frame, DxfWriter& dxf, const PlanSheet& sheet, const Alignment& survey, const Alignment& design) {
    show_item(frame, "SURVEY ALIGNMENT GEOMETRY");
    draw_alignment(dxf, sheet, survey, 'S');
    show_item(frame, "DESIGN ALIGNMENT GEOMETRY");
    draw_alignment(dxf, sheet, design, 'D');
    if (const auto right_of_way = read_right_of_way_plan(frame.files)) {
        show_item(frame, "RIGHT-OF-WAY GEOMETRY");
        draw_right_of_way(dxf, *right_of_way);
    }
}

void write_plan_and_profile(Frame& frame) {
    const std::string path = frame.files.path("PAP", ".DXF");
    frame.TITLEBLK();
    frame.TITLEBOX("PLAN & PROFILE TO DXF");
    const Alignment survey = read_alignment(frame.files, KLSAG);
    const Alignment design = read_alignment(frame.files, KLDAG);
    const Equations equations = read_equations(frame.files, KLDEQ);
    // Braces evaluate their items from left to right, so any warning from read_ground comes before
    // the profile and ditches are read.
    const Profiles profiles{read_ground(frame, equations), read_profile(frame.files), read_ditches(frame.files)};

    frame.say(14, 33, "WRITING DATA FOR");
    frame.say(18, 32, "INTO ");
    frame.stress(18, 37, path);
    show_item(frame, "DRAWING FILE HEADER");
    const PlanSheet sheet(survey, design);
    DxfWriter dxf(plan_and_profile_lettering(), DxfWriter::double_digits);
    // Has to come before all other drawing, as it sets up the layers that the rest draws on.
    begin_drawing(dxf, sheet, frame.disk.read(frame.program_file("KLPP.DXF")));
    draw_plan(frame, dxf, sheet, survey, design);

    double first = design.front().station;
    double last = design.back().station;
    // A grid needs points to be fitted to. With none, the sheet gets the plan and the station
    // labels over the design alignment's own range.
    if (const std::vector<ProfilePoint> points = governing_points(profiles); !points.empty()) {
        draw_profiles(frame, dxf, ProfileGrid(sheet, points), profiles);
        const auto ends = std::ranges::minmax(points, {}, &ProfilePoint::station);
        first = std::min(first, ends.min.station);
        last = ends.max.station;
    }
    label_stations(dxf, sheet, equations, first, last, frame.state.in_feet());
    frame.disk.write(path, dxf.finish());
}

}  // namespace
}  // namespace kldxfp

const Program KLDXFP{21, kldxfp::write_plan_and_profile};

}  // namespace vorentis
