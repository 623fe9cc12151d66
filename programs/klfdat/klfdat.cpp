/*
 * Opens the survey or design set chosen by FUNCODE, runs the section list on it through a field
 * book, and passes on to an end area run when closing the book calls for one.
 */
#include "programs/klfdat/klfdat.h"

#include "lib/design/right_of_way_hand_over.h"
#include "lib/project/new_project.h"
#include "lib/project/project_file.h"
#include "programs/klfdat/section_list.h"

namespace vorentis {
namespace {

void edit_sections(Frame& frame) {
    const SectionSet set = set_for_function(frame.state.FUNCODE);
    // A design project that does not exist yet must be created before the read below.
    if (set == SectionSet::design && !frame.files.exists(project_code(set))) {
        NEWPROJ(frame, frame.state.host_run() ? FirstSurfaces::ground_and_design : FirstSurfaces::ground);
    }
    klfdat::FieldBook book(frame.files, frame.state, read_project(frame.files, set));
    klfdat::run_section_list(frame, book);

    // The modes are saved by close alone, so it has to come before the hand-over.
    const bool end_areas_are_stale = book.close();
    frame.TITLEBLK();
    if (end_areas_are_stale) hand_over_end_area_run(frame);
}

}  // namespace

const Program KLFDAT{5, edit_sections};

}  // namespace vorentis
