#include "lib/stations/design_set.h"

#include "lib/alignment/alignment_files.h"
#include "lib/design/end_area_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/project/project_file.h"

namespace vorentis {
namespace {

/// The `FUNCODE` with which KLROFW recomputes its coordinates.
constexpr int recompute_coordinates = 2;

void forget_records(Project& project, int first_surface, int last_surface) {
    for (int surface = first_surface; surface <= last_surface; ++surface) {
        project.free_records[surface - 1] = {};
        for (XSECROW& section : project.sections) section.record(surface) = 0;
    }
}

}  // namespace

bool make_survey_set(ProjectUpdate& update, const Project& design_set) {
    if (update.files.exists(project_code(SectionSet::survey))) return false;
    Project survey_set = design_set;
    survey_set.set = SectionSet::survey;
    update.mirror(project_code(design_set.set), project_code(survey_set.set));
    for (int surface = 1; surface <= design_set.NO; ++surface) {
        update.mirror(design_set.point_code(surface), survey_set.point_code(surface));
        update.mirror(design_set.height_code(surface), survey_set.height_code(surface));
    }
    return true;
}

void discard_original_files(ProjectUpdate& update) {
    for (const char* code : {"RE?", "RH?"}) update.remove(code);
    discard_end_areas(update);
}

void clear_original_surfaces(ProjectUpdate& update, Project& design_set) {
    discard_original_files(update);
    forget_records(design_set, ground_surface, design_set.NO);
    for (XSECROW& section : design_set.sections) section.kind = SectionKind::regular;
}

void clear_design_and_actual_surfaces(ProjectUpdate& update, Project& design_set) {
    for (const char* code : {"PS?", "PH?", "AS?", "AH?"}) update.remove(code);
    forget_records(design_set, design_set.NO + 1, design_set.NS());
}

void put_design_alignment_in_force(ProjectUpdate& update) {
    update.mirror(KLNAG, KLDAG);
    update.mirror(KLNEQ, KLDEQ);
}

void save_grounded_sections(ProjectUpdate& update, Project design_set) {
    for (int index = design_set.NX() - 1; index >= 0; --index)
        if (!design_set.sections[index].has_data(ground_surface)) design_set.delete_section(index);
    PROJSAVE(update, design_set);
}

void follow_with_right_of_way(Frame& frame) {
    const auto basis = read_right_of_way_basis(frame.files);
    if (!basis) return;
    frame.state.FUNCODE = static_cast<int>(*basis);
    if (*basis != RightOfWayBasis::design) return;
    frame.state.FUNCODE = recompute_coordinates;
    frame.hand_over("KLROFW");
}

}  // namespace vorentis
