/*
 * Reads the stored shots of one surface, and loads an intermediate file over that surface. A load
 * first plans where the file's sections go, then builds the new list of sections, writes those
 * whose shots really differ and saves the project. All writes go through one `ProjectUpdate`,
 * whose commit comes last, so an exception on the way leaves the update uncommitted.
 */
#include "programs/kltran/surface_data.h"

#include <algorithm>
#include <cmath>

#include "lib/alignment/alignment_files.h"
#include "lib/design/processing_files.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/project/terrain_mark.h"
#include "programs/kltran/placement.h"

namespace vorentis::kltran {
namespace {

/// The last digit that the intermediate file shows.
double listed_unit(std::string_view STAFMT) {
    // Without a point, `find` gives npos, which `min` turns into the end of the mask: no "#" is
    // counted and the unit is 1. A mask "####.##" gives 0.01.
    const std::string_view decimals = STAFMT.substr(std::min(STAFMT.find('.'), STAFMT.size()));
    return std::pow(10, -std::ranges::count(decimals, '#'));
}

/// Whether a section of the file is no more than the listing of a stored one, which then keeps its hidden digits.
bool is_listing_of(const ShotSection& listed, const ShotSection& stored, double unit) {
    // A shown value must lie within half a unit of the stored one and be a whole multiple of the
    // unit; the small excess in both limits absorbs binary rounding. With a unit of 0.01 and
    // 812.3456 stored, 812.35 is a listing (0.0044 away), but 812.348 is not: it is near enough,
    // yet 0.002 off a multiple, so it counts as a new value.
    const auto rounded = [&](double shown, double exact) {
        return std::abs(shown - exact) <= 0.501 * unit && std::abs(std::remainder(shown, unit)) < 0.001 * unit;
    };
    // Shots are compared in order, and a different number of shots is enough to make the section a
    // changed one.
    return std::ranges::equal(listed.shots, stored.shots, [&](const Shot& shown, const Shot& exact) {
        return rounded(shown.offset, exact.offset) && rounded(shown.height, exact.height) &&
               rounded(shown.elevation, exact.elevation);
    });
}

void store_shots(SectionStore& store, XSECROW& section, int surface, std::vector<Shot> shots, double TOL) {
    // Sorted before the split, because points and heights are matched by index from here on.
    sort_shots(shots, TOL);
    Polyline points;
    std::vector<double> heights;
    for (const Shot& shot : shots) {
        points.push_back({shot.offset, shot.elevation});
        heights.push_back(shot.height);
    }
    store.write(section, surface, points, heights);
}

/// Until the design alignment has a set of its own, the design set's original surfaces are the survey.
bool is_survey(const DataFiles& files, const ChosenSurface& chosen) {
    return chosen.project.set == SectionSet::survey ||
           (chosen.original() && !files.exists(project_code(SectionSet::survey)));
}

}  // namespace

std::string_view ChosenSurface::alignment_code() const { return project.set == SectionSet::survey ? KLSAG : KLDAG; }
std::string_view ChosenSurface::equations_code() const { return project.set == SectionSet::survey ? KLSEQ : KLDEQ; }

ShotSections read_shots(const DataFiles& files, const ChosenSurface& chosen) {
    SectionReader reader(files, chosen.project);
    ShotSections sections;
    for (const XSECROW& row : chosen.project.sections) {
        const Polyline points = reader.points(row, chosen.surface);
        // One height is asked for per point, since the loop below uses one index for both lists.
        const std::vector<double> heights = reader.heights(row, chosen.surface, points.size());
        ShotSection& section = sections.emplace_back(ShotSection{row.station});
        for (std::size_t index = 0; index < points.size(); ++index)
            section.shots.push_back({points[index].offset, heights[index], points[index].elevation});
    }
    return sections;
}

std::vector<double> ITFLOAD(const DataFiles& files, const COMVAR& state, const ChosenSurface& chosen, ShotSections file,
                            const std::function<void(double)>& progress) {
    const double unit = listed_unit(state.STAFMT);
    const LoadPlan plan = place_sections(
        chosen.project.sections, file,
        {chosen.surface == ground_surface, 0.501 * unit, read_equations(files, chosen.equations_code())});
    // Checked on the plan, before an update exists, so a project that would grow too large is
    // refused without a write.
    if (plan.sections.size() > max_sections)
        throw Untranslatable("THE PROJECT WOULD HAVE MORE THAN 999 CROSS-SECTIONS");

    Project project = chosen.project;
    project.sections.clear();
    std::size_t most_points = 0;
    // The new list follows the plan entry by entry, so one index serves `plan.sections` and
    // `project.sections` in the loop further down. A station without an old section gets a blank
    // one.
    for (const Placement& place : plan.sections) {
        project.sections.push_back(place.old_index == Placement::none ? project.blank_section(place.station)
                                                                      : chosen.project.sections[place.old_index]);
        // Sections of the file that the plan does not use have no say in how much room is made.
        if (place.source != Placement::none) most_points = std::max(most_points, file[place.source].shots.size());
    }

    // Read in the order of the chosen project's sections, so that `old_index` also finds the
    // stored shots.
    const ShotSections stored = read_shots(files, chosen);
    ProjectUpdate update(files);
    SectionStore store(update, project);
    store.make_room(most_points);
    for (int index = 0; index < project.NX(); ++index) {
        const Placement& place = plan.sections[index];
        progress(place.station);
        // No section of the file belongs here, so the stored shots stay as they are.
        if (place.source == Placement::none) continue;
        ShotSection& listed = file[place.source];
        // Writing a mere listing back would replace the stored values with rounded ones.
        if (place.old_index != Placement::none && is_listing_of(listed, stored[place.old_index], unit)) continue;
        store_shots(store, project.sections[index], chosen.surface, std::move(listed.shots), state.TOL());
    }
    // `write` takes its row by non-const reference, so the project is saved only after the last
    // section has been stored.
    PROJSAVE(update, project);
    // A load can meet both conditions: an original surface of the design set also counts as the
    // survey while no survey set exists.
    if (is_survey(files, chosen)) discard_terrain_model(update);
    if (project.set == SectionSet::design) request_all_end_areas(update);
    update.commit();
    return plan.unmatched;
}

}  // namespace vorentis::kltran
