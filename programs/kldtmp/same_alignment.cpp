/*
 * Turns the survey's section set back into the design set and puts the survey's equations in place
 * of the design's. All file changes are gathered in one ProjectUpdate and take effect through its
 * commit; only then are the state and the right of way brought into line.
 */
#include "programs/kldtmp/same_alignment.h"

#include "lib/alignment/alignment_files.h"
#include "lib/design/right_of_way_hand_over.h"
#include "lib/project/project_file.h"
#include "lib/project/terrain_mark.h"
#include "lib/stations/design_set.h"

namespace vorentis::kldtmp {
namespace {

void move_file(ProjectUpdate& update, const std::string& from, const std::string& to) {
    update.mirror(from, to);
    update.remove(from);
}

// The copy differs from the survey set only in its set, from which point_code and height_code
// derive the target names. The design's own surfaces are cleared before the survey's files take
// their place.
void make_design_set_of(ProjectUpdate& update, const Project& survey_set) {
    Project design_set = survey_set;
    design_set.set = SectionSet::design;
    clear_design_and_actual_surfaces(update, design_set);
    discard_original_files(update);
    for (int surface = 1; surface <= survey_set.NO; ++surface) {
        move_file(update, survey_set.point_code(surface), design_set.point_code(surface));
        move_file(update, survey_set.height_code(surface), design_set.height_code(surface));
    }
    PROJSAVE(update, design_set);
    update.remove(project_code(SectionSet::survey));
}

}  // namespace

void SAMEALIGN(Frame& frame) {
    const auto survey_set = read_project_if_present(frame.files, SectionSet::survey);
    ProjectUpdate update(frame.files);
    if (survey_set) make_design_set_of(update, *survey_set);
    update.mirror(survey_set ? KLNAG : KLSAG, KLDAG);
    update.mirror(KLSEQ, KLDEQ);
    for (const std::string_view code : {KLNAG, KLNEQ, KLSUP}) update.remove(code);
    discard_terrain_model(update);
    update.commit();

    // This follows the commit, so that an error raised there leaves the state as it was.
    frame.state.TWOALIGN = 0;
    if (survey_set) follow_with_right_of_way(frame, MovedAlignment::design);
}

}  // namespace vorentis::kldtmp
