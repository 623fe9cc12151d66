#pragma once

// The steps by which the design set of sections is put on a new alignment.

#include "lib/frame/data_files.h"
#include "lib/stations/station_list.h"

namespace vorentis {

/// Whether a station has a design or an actual section: work that regenerating its ground keeps.
bool has_design_or_actual(const Project& project, const XSECROW& section);

/// Unless there is a survey set already, the design set's sections are still the survey's only copy: they become
/// the survey set, byte for byte.
void make_survey_set(ProjectUpdate& update, const Project& design_set);

/// Deletes the design set's files of the original surfaces, and the end areas that were measured against them.
void discard_original_files(ProjectUpdate& update);
/// The same, and the sections forget their records and their kind. The stations stay.
void clear_original_surfaces(ProjectUpdate& update, Project& design_set);
void clear_design_and_actual_surfaces(ProjectUpdate& update, Project& design_set);

/// The design alignment as edited becomes the one in force, and the one that later edits are compared with.
void put_design_alignment_in_force(ProjectUpdate& update);

/// Writes the project file. A station without ground is left out, and its other records are freed.
void save_grounded_sections(ProjectUpdate& update, Project design_set);

/// Lists for KLCOOR the marked stations that have a design or an actual surface: with new lines, their end areas no
/// longer hold. Stations without ground are not counted, as they are not saved. False when there is nothing to list.
bool request_end_areas_of_marked(ProjectUpdate& update, const StationList& list);

}  // namespace vorentis
