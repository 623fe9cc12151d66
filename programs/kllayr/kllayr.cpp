/*
 * Edits a project's surface libraries and brings its files into line with them, or changes MNOP
 * when FUNCODE asks for it. The project is read before editing and stays as it was, so that the
 * conversion can compare it with the libraries.
 */
#include "programs/kllayr/kllayr.h"

#include "lib/design/processing_files.h"
#include "lib/design/right_of_way_hand_over.h"
#include "lib/project/new_project.h"
#include "lib/project/project_file.h"
#include "programs/kllayr/change_mnop.h"
#include "programs/kllayr/conversion.h"
#include "programs/kllayr/library_screen.h"

namespace vorentis {
namespace kllayr {
namespace {

constexpr int change_MNOP_function = 2;

void save(Frame& frame, const Project& project, const Libraries& libraries) {
    if (libraries.any_changed()) {
        MAKEWIND(frame.screen, {11, 23, 15, 58}, frame.state.HICOLOR, frame.state.BGCOLOR);
        frame.stress(13, 26, "CONVERTING FILES...PLEASE WAIT");
    }
    ProjectUpdate update(frame.files);
    // Runs even if no surface came or went: new names, factors and types still have to reach the
    // project files.
    convert_files(update, project, libraries);
    const bool measure_again = has_other_earthwork_surface(project, libraries);
    if (measure_again) request_all_end_areas(update);
    update.commit();
    // Follows the commit, so that the run finds the converted files and the request in place.
    if (measure_again) hand_over_end_area_run(frame);
}

void work(Frame& frame) {
    if (frame.state.FUNCODE == change_MNOP_function) return change_MNOP(frame);

    if (!frame.files.exists(project_code(SectionSet::design))) NEWPROJ(frame);
    const Project project = read_project(frame.files);
    Libraries libraries(project);
    edit_libraries(frame, libraries);
    save(frame, project, libraries);
}

}  // namespace
}  // namespace kllayr

const Program KLLAYR{3, kllayr::work};

}  // namespace vorentis
