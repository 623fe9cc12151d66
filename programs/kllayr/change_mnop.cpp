/*
 * Converts the files of one section set to a new MNOP. The user picks the design or the survey set
 * where both exist and enters the number; a lower one that would cut points off must be confirmed.
 * The conversion is then gathered in one ProjectUpdate and committed at the end, so leaving
 * earlier leaves the files as they were.
 */
#include "programs/kllayr/change_mnop.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/project/new_project.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/project/terrain_mark.h"
#include "lib/sections/surface_chooser.h"

namespace vorentis::kllayr {
namespace {

void draw_title(Frame& frame) {
    frame.TITLEBLK();
    frame.TITLEBOX("CHANGE MNOP");
}

std::optional<Project> choose_set(Frame& frame) {
    Project design = read_project(frame.files);
    auto survey = read_project_if_present(frame.files, SectionSet::survey);
    draw_title(frame);
    // Without a survey set there is nothing to choose, so FUNCODE stays as it was.
    if (!survey) return design;

    const auto set = ALIGNPICK(frame, "WITHOUT CHANGING");
    if (!set) return std::nullopt;
    frame.state.FUNCODE = *set == SectionSet::survey ? 2 : 1;
    draw_title(frame);
    return *set == SectionSet::survey ? *survey : design;
}

int most_points(const DataFiles& files, const Project& project) {
    SectionReader reader(files, project);
    std::size_t most = 0;
    for (int surface = 1; surface <= project.last_stored_surface(); ++surface) {
        if (!files.exists(project.point_code(surface))) continue;
        for (const XSECROW& section : project.sections) most = std::max(most, reader.points(section, surface).size());
    }
    return static_cast<int>(most);
}

bool may_go_ahead(Frame& frame, const Project& project, int MNOP) {
    // Raising MNOP cannot cut off points, so the files are scanned only for a lower one. Going
    // from 50 to 30 asks when the largest surface has 34 points, but not when it has 30.
    if (MNOP > project.MNOP) return true;
    const int most = most_points(frame.files, project);
    if (most <= MNOP) return true;
    frame.stress(21, 10, "SHOTS WILL BE LOST: THE LARGEST SURFACE HAS" + number_text(most) + " POINTS.");
    return ask_yes_no(frame, 22, 10, "CONTINUE? (Y/N) ", false);
}

void convert(Frame& frame, Project& project, int MNOP) {
    frame.say(20, 10, "FILES LEFT TO CONVERT:");
    // The project file comes last.
    const auto show_progress = [&](int section_files) { frame.stress(20, 33, masked("##", section_files + 1)); };

    ProjectUpdate update(frame.files);
    MNOPGROW(update, project, MNOP, show_progress);
    // The callback adds one for the project file, so 0 shows a 1 while that is still to be
    // written.
    show_progress(0);
    PROJSAVE(update, project);
    if (project.set == SectionSet::design && read_terrain_mark(frame.files)) write_terrain_mark(update, MNOP);
    update.commit();
}

}  // namespace

void change_MNOP(Frame& frame) {
    auto project = choose_set(frame);
    if (!project) return;
    const int MNOP = required_entry(frame.machine, show_MNOP_question(frame, project->MNOP)).integer();
    if (MNOP == project->MNOP) return;
    frame.stress(15, 67, masked("###", MNOP));
    if (project->NX() > 0 && may_go_ahead(frame, *project, MNOP)) convert(frame, *project, MNOP);
}

}  // namespace vorentis::kllayr
