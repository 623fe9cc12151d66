/*
 * Builds small road projects on disk for the drawing tests. put_sections creates the project and
 * its cross sections, and put_equations and put_plot_settings add to the same workspace; each
 * gathers its writes in a ProjectUpdate and ends with a commit. The remaining functions supply
 * ready-made surfaces and settings to pass in.
 */
#include "tests/support/drawings/roads.h"

#include "lib/alignment/alignment_files.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/project/surface_modes.h"

namespace vorentis {

Project put_sections(Workspace& workspace, const std::vector<std::string>& design_surfaces,
                     const std::vector<double>& stations, const SurfacesAt& surfaces, SectionSet set) {
    workspace.state.FUNCODE = 1;
    Project project = empty_project(40);
    project.set = set;
    for (const std::string& name : design_surfaces) project.add_surface(SurfaceClass::design, {name});

    ProjectUpdate update(workspace.files);
    SectionStore store(update, project);
    for (const double station : stations) {
        XSECROW& section = project.sections.emplace_back(project.blank_section(station));
        std::vector<Polyline> points = surfaces(station);
        // Surfaces that the caller left out become empty lines and surplus ones are dropped, so
        // each section writes every surface number from 1 to the last stored one.
        points.resize(project.last_stored_surface());
        for (int i = 0; i < std::ssize(points); ++i) store.write(section, i + 1, points[i]);
    }
    PROJSAVE(update, project);
    write_modes(update, std::vector<MODEREC>(project.NS()));
    update.commit();
    return project;
}

void put_equations(Workspace& workspace, const Equations& equations) {
    ProjectUpdate update(workspace.files);
    write_equations(update, KLDEQ, equations);
    update.commit();
}

void put_plot_settings(Workspace& workspace, const Project& project, const std::function<void(PLOTPARM&)>& change) {
    PLOTPARM settings = default_plot_settings(project, workspace.state.in_feet());
    settings.starting_station = -1000;
    settings.ending_station = 900000;
    // Runs after the defaults and the wide station range, so a test can override both. An empty
    // function is skipped, as calling it would throw.
    if (change) change(settings);
    ProjectUpdate update(workspace.files);
    write_plot_settings(update, settings);
    update.commit();
}

std::vector<Polyline> wide_ground(double /*station*/) { return {{{-100, 800}, {0, 801}, {200, 806}}}; }

void narrow_columns(PLOTPARM& settings) {
    settings.horizontal_scale = 5;
    settings.vertical_scale = 5;
    settings.column_width = 16;
    settings.column_height = 7;
}

// The first line climbs 0.05 per unit, so it stands at 799 at -40 and at 802 at 20, exactly where
// the second line starts and ends. At 0 the second is 5.25 higher, 806.25 against 801.
std::vector<Polyline> fill_section(double /*station*/) {
    return {{{-60, 798}, {60, 804}}, {{-40, 799}, {-12, 806}, {0, 806.25}, {12, 806}, {20, 802}}};
}

}  // namespace vorentis
