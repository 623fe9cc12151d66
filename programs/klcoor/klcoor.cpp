#include "programs/klcoor/klcoor.h"

#include <algorithm>
#include <utility>

#include "lib/alignment/alignment_files.h"
#include "lib/design/processing_files.h"
#include "lib/design/right_of_way_hand_over.h"
#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"
#include "lib/print/run_notices.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "platform/error.h"
#include "programs/klcoor/area_store.h"
#include "programs/klcoor/design_files.h"
#include "programs/klcoor/error_list.h"
#include "programs/klcoor/section_stations.h"

namespace vorentis::klcoor {
namespace {

constexpr int message_row = 15;

/// Reads the surfaces of one class into lines whose room is used again.
void read_class(SectionReader& reader, const Project& project, const XSECROW& section, SurfaceClass kind,
                std::vector<Polyline>& surfaces) {
    surfaces.resize(project.count(kind));
    for (int number = 1; number <= project.count(kind); ++number) {
        reader.read_points(section, project.global_number(kind, number), surfaces[number - 1]);
    }
}

void show_progress(Frame& frame, std::string_view activity, double station) {
    frame.stress(message_row, 24, activity);
    frame.say(17, 24, "       STATION:");
    frame.stress(17, 40, masked(frame.state.STAFMT, station));
}

/// A list that cannot be read is deleted: left in place, it would stand in the way of every design run.
std::vector<int> read_requests(Frame& frame, const Project& project) {
    try {
        return requested_end_areas(frame.files, project.NX());
    } catch (const Error&) {
        frame.disk.remove(frame.files.path(KLSEC));
        throw;
    }
}

void process_end_areas(Frame& frame, const Project& project) {
    ProcessingLimits limits = read_processing_limits(frame.files);
    ProjectUpdate update(frame.files);
    SectionReader reader(frame.files, project);
    AreaStore store(update, project, AreaStore::Actuals::whole_too);
    EndAreaBuffers buffers;
    // Kept from one section to the next for the room of its lines.
    SectionSurfaces surfaces;
    for (const int number : read_requests(frame, project)) {
        const XSECROW& section = project.sections[number - 1];
        show_progress(frame, "       PROCESSING ENDAREAS   ", section.station);
        read_class(reader, project, section, SurfaceClass::original, surfaces.originals);
        read_class(reader, project, section, SurfaceClass::design, surfaces.design);
        read_class(reader, project, section, SurfaceClass::actual, surfaces.actual);
        store.write(section, ENDAREA(project, surfaces, frame.state.TOL(), buffers));
        limits = {std::min(limits.lowest, number), std::max(limits.highest, number)};
    }
    write_processing_limits(update, limits);
    update.remove(KLSEC);
    update.commit();
}

/// One design run over a range of stations. Nothing reaches the project's files before `commit`.
class DesignRun {
public:
    DesignRun(Frame& frame, Project& project, const DesignElements& elements)
        : frame_(frame),
          project_(project),
          elements_(elements),
          limits_(read_processing_limits(frame.files)),
          update_(frame.files),
          reader_(frame.files, project),
          sections_(update_, project),
          areas_(update_, project, AreaStore::Actuals::inside_overbreak_only) {}

    /// Designs the sections of the range that the profile covers. After F1 the station in hand is the last. The
    /// run ends at the first section past the range that the profile covers, which counts among the limits as
    /// their lowest when nothing came before it, and goes on to the end of the list when there is none.
    void DESLOOP(const SectionStations& stations) {
        const int count = project_.NX();
        int end = stations.range.end;
        for (int index = stations.range.first; index < count; ++index) {
            if (index < end && TERMCHECK()) end = index + 1;
            if (!profile_covers(elements_.profile, stations.running[index])) continue;
            limits_.lowest = std::min(limits_.lowest, index + 1);
            if (index >= end) {
                limits_.highest = std::max(limits_.highest, index);
                return;
            }
            process(index, stations.running[index]);
        }
        limits_.highest = count;
    }

    void commit() {
        std::string list;
        for (const std::string& line : failures_) list += line + line_end;
        if (list.empty()) {
            update_.remove(KLNES);
        } else {
            update_.write(KLNES, list);
        }
        PROJSAVE(update_, project_);
        write_processing_limits(update_, limits_);
        update_.commit();
    }

    const std::vector<std::string>& failures() const { return failures_; }

private:
    bool TERMCHECK() {
        if (!f1_pressed(frame_)) return false;
        show_terminated(frame_);
        return true;
    }

    void process(int index, double station) {
        XSECROW& section = project_.sections[index];
        show_progress(frame_, "        PROCESSING DESIGN  ", section.station);
        if (section.phantom()) {
            sections_.write(section, project_.design_surface(1), {{0, elements_.profile.GRADEELEV(station)}});
            return;
        }
        read_class(reader_, project_, section, SurfaceClass::original, surfaces_.originals);
        const DesignSection design =
            design_section(elements_, index, station, surfaces_.originals, design_buffers_, surfaces_.design);
        SAVEDESIGN(section, design.grade);
        if (design.errors.any()) report_failure(section, design.errors);
    }

    /// Stores the design surfaces of the station in hand and their end areas.
    void SAVEDESIGN(XSECROW& section, double grade) {
        for (int number = 1; number <= project_.ND; ++number) {
            const Polyline& design = surfaces_.design[number - 1];
            sections_.make_room(design.size());
            sections_.write(section, project_.design_surface(number), design);
        }
        if (elements_.roles.has_overbreak)
            read_class(reader_, project_, section, SurfaceClass::actual, surfaces_.actual);
        StationAreas areas = ENDAREA(project_, surfaces_, elements_.TOL, end_area_buffers_);
        if (areas.earthwork) areas.earthwork->first = grade;
        if (areas.undercut) areas.undercut->first = grade;
        areas_.write(section, std::move(areas));
    }

    void report_failure(const XSECROW& section, const DESERRS& errors) {
        failures_.push_back(NESLINE(frame_.state.STAFMT, section.station, errors));
        for (const int hertz : {892, 750, 892, 750}) frame_.machine.tone(hertz, std::chrono::milliseconds(55));
    }

    Frame& frame_;
    Project& project_;
    const DesignElements& elements_;
    ProcessingLimits limits_;
    ProjectUpdate update_;
    SectionReader reader_;
    SectionStore sections_;
    AreaStore areas_;
    DesignBuffers design_buffers_;
    /// The surfaces of the station in hand, kept from one station to the next for the room of their lines.
    SectionSurfaces surfaces_;
    EndAreaBuffers end_area_buffers_;
    std::vector<std::string> failures_;
};

void process_design(Frame& frame, Project& project) {
    const auto in_force = read_alignment_if_present(frame.files, KLDAG);
    if (in_force && !superelevation_fits(frame.files, *in_force)) {
        frame.stress(message_row, 8, "THE DESIGN ALIGNMENT HAS CHANGED.  USE \"PROCESS ALIGNMENT\" FIRST.");
        return press_any_key(frame, 24, 27);
    }
    const DesignElements elements = READDES(frame.files, project, frame.state.TOL());
    const Equations equations = read_equations(frame.files, KLDEQ);
    if (elements.roles.NE == 0) return;

    frame.say(message_row, 3, blanks(76));
    const auto range = ask_station_range(frame, equations, 29);
    if (!range) return frame.disk.remove(frame.files.path(KLNES));
    offer_termination(frame);

    DesignRun run(frame, project, elements);
    run.DESLOOP(EQSHIFT(equations, section_stations(project), *range));
    run.commit();
    if (!run.failures().empty()) ERRLIST(frame, run.failures());
}

void process(Frame& frame, bool end_areas_only) {
    frame.TITLEBLK();
    frame.TITLEBOX(end_areas_only ? "PROCESS ENDAREAS" : "PROCESS DESIGN ELEMENTS");
    frame.say(message_row, end_areas_only ? 34 : 33, end_areas_only ? "PLEASE WAIT..." : "READING FILES...");

    Project project = read_project(frame.files);
    if (project.ND == 0 && project.NA == 0) {
        frame.disk.remove(frame.files.path(KLSEC));
    } else if (end_areas_only) {
        process_end_areas(frame, project);
    } else {
        process_design(frame, project);
    }
}

void work(Frame& frame) {
    const bool end_areas_asked_for = frame.files.exists(KLSEC);
    // A request that an interrupted edit has left behind must not pass for the design run that the user chose.
    const bool design_chosen = design_run_handed_over(frame);
    if (end_areas_asked_for) process(frame, true);
    if (design_chosen || !end_areas_asked_for) process(frame, false);
}

}  // namespace
}  // namespace vorentis::klcoor

const vorentis::Program vorentis::KLCOOR{12, klcoor::work};
