/*
 * Brings the design sections into line with the edited alignment. process_alignment stops early
 * when there is no edited alignment or when it matches the survey alignment. Otherwise it finds
 * out how much of the earlier work still stands, lets the user settle the stations, has the design
 * set built, and hands over to the right of way and end area steps where they are needed.
 */
#include "programs/kldtmp/kldtmp.h"

#include "lib/design/right_of_way_hand_over.h"
#include "lib/frame/prompts.h"
#include "lib/project/project_file.h"
#include "lib/project/terrain_mark.h"
#include "lib/stations/station_editor.h"
#include "programs/kldtmp/new_alignment.h"
#include "programs/kldtmp/refusals.h"
#include "programs/kldtmp/same_alignment.h"

namespace vorentis {
namespace kldtmp {
namespace {

/// A design alignment that has moved by less than this keeps its stations.
constexpr double least_move = 0.01;

Standing standing_of(const DataFiles& files, const Route& design) {
    if (!is_in_force(files, design, least_move, least_move)) return Standing::new_alignment;
    // The model counts only if the survey's project file exists and a terrain mark is present. The
    // mark's presence is tested, not its value.
    const bool modelled = files.exists(project_code(SectionSet::survey)) && read_terrain_mark(files);
    return modelled ? Standing::model_valid : Standing::survey_changed;
}

StationList choose_stations(Frame& frame, const Route& design, Standing standing) {
    show_station_frame(frame, "DESIGN ALIGNMENT STATIONS");
    frame.screen.locate(2, 5);
    print_marked_stations(frame);
    frame.screen.print(" WILL BE GENERATED");

    const Project stored = read_project(frame.files);
    // Stations are generated for a new alignment or an empty project. Otherwise the stored ones
    // are kept, and marked for building unless the model is still valid.
    StationList list = standing == Standing::new_alignment || stored.sections.empty()
                           ? STAGEN(frame, {15, 19, "DESIGN ALIGNMENT STATION INTERVAL:", 55}, stored, design)
                           : StationList(stored, design, standing == Standing::model_valid ? Mark::keep : Mark::build);
    STAEDIT(frame, list);
    return list;
}

void process_alignment(Frame& frame) {
    const auto edited = read_alignment_if_present(frame.files, KLNAG);
    if (!edited) return explain_that_nothing_is_to_do(frame);
    if (ALIGNCHK(*edited, read_alignment(frame.files, KLSAG), frame.state.TOL())) return SAMEALIGN(frame);

    const Route design{*edited, read_equations(frame.files, KLNEQ)};
    // Settled before the build, which puts the edited alignment in force and would change the
    // answer.
    const Standing standing = standing_of(frame.files, design);
    const bool end_areas_are_stale =
        build_design_set(frame, design, choose_stations(frame, design, standing), standing);
    if (standing == Standing::new_alignment) follow_with_right_of_way(frame, MovedAlignment::design);
    if (end_areas_are_stale) hand_over_end_area_run(frame);
}

}  // namespace
}  // namespace kldtmp

const Program KLDTMP{13, kldtmp::process_alignment};

}  // namespace vorentis
