/*
 * Carries out the file and record changes that replace surfaces or stations of the design set.
 * File changes go through a ProjectUpdate, while the record numbers held in the Project in memory
 * are reset alongside, so that sections do not point into removed files. It also saves the project
 * without groundless stations and queues end areas to be computed again.
 */
#include "lib/stations/design_set.h"

#include "lib/alignment/alignment_files.h"
#include "lib/design/end_area_files.h"
#include "lib/design/processing_files.h"
#include "lib/project/project_file.h"

namespace vorentis {
namespace {

// Both bounds are inclusive and surfaces count from 1, hence the - 1 for free_records. With
// first_surface above last_surface nothing happens, as when there is no design or actual surface.
void forget_records(Project& project, int first_surface, int last_surface) {
    for (int surface = first_surface; surface <= last_surface; ++surface) {
        project.free_records[surface - 1] = {};
        for (XSECROW& section : project.sections) section.record(surface) = 0;
    }
}

}  // namespace

bool has_design_or_actual(const Project& project, const XSECROW& section) {
    for (int surface = project.NO + 1; surface <= project.NS(); ++surface)
        if (section.has_data(surface)) return true;
    return false;
}

void make_survey_set(ProjectUpdate& update, const Project& design_set) {
    if (update.files.exists(project_code(SectionSet::survey))) return;
    // The copy serves to form the survey codes of the same surfaces; the files themselves are
    // mirrored one by one.
    Project survey_set = design_set;
    survey_set.set = SectionSet::survey;
    update.mirror(project_code(design_set.set), project_code(survey_set.set));
    for (int surface = 1; surface <= design_set.NO; ++surface) {
        update.mirror(design_set.point_code(surface), survey_set.point_code(surface));
        update.mirror(design_set.height_code(surface), survey_set.height_code(surface));
    }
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
    // Runs backwards because deleting a section moves the later ones down. The project is a copy,
    // so the caller's list keeps its stations.
    for (int index = design_set.NX() - 1; index >= 0; --index)
        if (!design_set.sections[index].has_data(ground_surface)) design_set.delete_section(index);
    PROJSAVE(update, design_set);
}

bool request_end_areas_of_marked(ProjectUpdate& update, const StationList& list) {
    std::vector<int> numbers;
    int number = 0;
    for (int index = 0; index < list.size(); ++index) {
        const XSECROW& section = list.project.sections[index];
        if (!section.has_data(ground_surface)) continue;
        // Numbers follow the saved file, not the list: with three sections and no ground in the
        // second, the third is listed as 2.
        ++number;
        if (list.marked(index) && has_design_or_actual(list.project, section)) numbers.push_back(number);
    }
    if (numbers.empty()) return false;
    // A list that is still waiting counts the sections as they were.
    if (update.files.exists(KLSEC))
        request_all_end_areas(update);
    else
        request_end_areas(update, numbers);
    return true;
}

}  // namespace vorentis
