#include "programs/klzhvp/storing.h"

#include "lib/design/right_of_way_hand_over.h"
#include "lib/project/section_store.h"
#include "lib/project/terrain_mark.h"
#include "lib/stations/design_set.h"
#include "lib/stations/generation_notices.h"
#include "lib/stations/surface_conflicts.h"
#include "programs/klzhvp/engine_files.h"

namespace vorentis::klzhvp {
namespace {

void show_station(Frame& frame, double station) {
    frame.say(21, 31, padded("STATION:  " + masked(frame.state.STAFMT, station), 31));
}

/// Turns the engine's points into sections of the chosen surface. Where a line missed the map, the old one goes.
void XSWRITE(Frame& frame, SectionStore& store, Job& job, const EngineOutput& output) {
    announce(frame, "     WRITING " + job.list.project.full_name(job.surface) + " TO BINARY FILES     ");
    TextReader reader(frame.disk.read(output.path));
    for (const Cut& cut : output.cuts) {
        show_station(frame, job.list.station(cut.index));
        const SortedSection section = XSECSORT(read_engine_section(reader, cut.line), frame.state.TOL());
        if (section.roughly_thinned) report_rough_ground(frame, job.list.station(cut.index));
        store.write(job.list.project.sections[cut.index], job.surface, section.points);
    }
}

/// The stations that the engine found no ground at, and which would be left out with the design and actual sections
/// that they keep.
std::vector<double> stations_losing_their_work(const StationList& list, const EngineOutput& output) {
    std::vector<double> stations;
    for (const Cut& cut : output.cuts) {
        const XSECROW& section = list.project.sections[cut.index];
        if (!section.has_data(ground_surface) && has_design_or_actual(list.project, section))
            stations.push_back(list.station(cut.index));
    }
    return stations;
}

/// Fits the layers to the surface that has just been cut.
void SURFCLIP(Frame& frame, SectionStore& store, StationList& list) {
    frame.say(19, 6, blanks(70));
    frame.stress(19, 27, "RESOLVING SURFACE CONFLICTS");
    SURFFIX(store, list, frame.state.TOL(), [&](double station) { show_station(frame, station); });
}

/// Keeps a copy of the alignment that the sections were cut along, for the next run to compare with.
void ALIGNSNAP(ProjectUpdate& update, const Basis& basis) {
    if (basis.separate_design)
        put_design_alignment_in_force(update);
    else
        update.mirror(KLSAG, KLCAG);
}

}  // namespace

void announce(Frame& frame, const std::string& heading) {
    frame.stress(19, (82 - static_cast<int>(heading.size())) / 2, heading);
}

void store_sections(Frame& frame, Job job, const EngineOutput& output) {
    Project& project = job.list.project;
    const bool new_design_set = job.basis.separate_design && job.basis.changed;
    ProjectUpdate update(frame.files);
    if (new_design_set) make_survey_set(update, project);
    if (job.basis.changed) {
        clear_original_surfaces(update, project);
        clear_design_and_actual_surfaces(update, project);
        // A terrain model is tied to the first PI of the alignment that was in force.
        discard_terrain_model(update);
        ALIGNSNAP(update, job.basis);
    }
    MNOPGROW(update, project, MNOP_to_hold(project.MNOP, output.most_points));

    SectionStore store(update, project);
    XSWRITE(frame, store, job, output);
    const std::vector<double> lost = stations_losing_their_work(job.list, output);
    if (!lost.empty() && !confirm_loss_of_stations(frame, lost)) {
        frame.disk.remove(output.path);
        frame.SAVESTATE();
    }
    if (!job.basis.changed && job.surface <= project.NO && project.NO > 1) SURFCLIP(frame, store, job.list);
    save_grounded_sections(update, project);
    const bool end_areas_are_stale = request_end_areas_of_marked(update, job.list);
    update.transaction.remove(output.path);
    update.commit();

    if (end_areas_are_stale) hand_over_end_area_run(frame);
    if (!new_design_set) return;
    frame.state.TWOALIGN = 1;
    follow_with_right_of_way(frame, MovedAlignment::design);
}

}  // namespace vorentis::klzhvp
