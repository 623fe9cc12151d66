/*
 * Keeps a project's cross-sections and writes each edit to the files as it is made. Every edit
 * goes through one routine that works on a copy of the project and adopts it after the files are
 * committed. Beside the project runs a list of flags, one to a section and in the same order, that
 * tells which sections have changed. Closing turns those flags into a request for new end areas
 * or, for a survey, drops the terrain model.
 */
#include "programs/klfdat/field_book.h"

#include <algorithm>
#include <utility>

#include "lib/design/processing_files.h"
#include "lib/design/station_range.h"
#include "lib/project/project_file.h"
#include "lib/project/terrain_mark.h"

namespace vorentis::klfdat {
namespace {

void write_shots(ProjectUpdate& update, Project& project, int index, int surface, const Shots& shots) {
    // The heights go in a list of their own, in step with the points, and are joined to them again
    // by index when the shots are read.
    std::vector<double> heights;
    for (const Shot& shot : shots) heights.push_back(shot.instrument_height);
    SectionStore(update, project).write(project.sections[index], surface, outline(shots), heights);
}

}  // namespace

// With a single alignment the design sections count as the survey too, so edits to them also drop
// the terrain model.
FieldBook::FieldBook(const DataFiles& files, const COMVAR& state, Project project)
    : modes(read_modes(files, project)),
      files_(files),
      project_(std::move(project)),
      is_survey_(project_.set == SectionSet::survey || state.TWOALIGN == 0),
      changed_(project_.sections.size()),
      // A request that is still there is that of a run which was cut short.
      all_changed_(project_.set == SectionSet::design && files.exists(KLSEC)) {}

std::vector<double> FieldBook::running_stations() const {
    const Equations equations = read_equations(files_, equations_code(project_.set));
    return vorentis::running_stations(equations, section_stations(project_));
}

std::vector<Polyline> FieldBook::surfaces(const XSECROW& section) const {
    return SectionReader(files_, project_).all_surfaces(section);
}

Shots FieldBook::shots(const XSECROW& section, int surface) const {
    SectionReader reader(files_, project_);
    const Polyline points = reader.points(section, surface);
    const std::vector<double> heights = reader.heights(section, surface, points.size());
    Shots shots;
    for (std::size_t index = 0; index < points.size(); ++index) {
        shots.push_back({points[index].offset, points[index].elevation, heights[index]});
    }
    return shots;
}

void FieldBook::mark_changed(int index) { changed_[index] = true; }

void FieldBook::insert_section(int index, double station, const Shots& ground) {
    change([&](ProjectUpdate& update, Project& project) {
        // The blank section must be in place before its ground is written, as the shots are stored
        // against its row.
        project.sections.insert(project.sections.begin() + index, project.blank_section(station));
        write_shots(update, project, index, ground_surface, ground);
    });
    // The flags are shifted after the change has succeeded. If it throws, they still match the
    // sections as they were.
    changed_.insert(changed_.begin() + index, false);
}

void FieldBook::store(int index, int surface, const Shots& shots) {
    change([&](ProjectUpdate& update, Project& project) { write_shots(update, project, index, surface, shots); });
}

void FieldBook::set_kind(int index, SectionKind kind) {
    change([&](ProjectUpdate&, Project& project) { project.sections[index].kind = kind; });
}

void FieldBook::delete_section(int index) {
    change([&](ProjectUpdate& update, Project& project) {
        project.delete_section(index);
        // Once the last section is gone no row refers to the stored shots, so the files of every
        // surface are cleared in the same update.
        if (!project.sections.empty()) return;
        for (int surface = 1; surface <= project.last_stored_surface(); ++surface)
            erase_surface(update, project, surface);
    });
    changed_.erase(changed_.begin() + index);
}

void FieldBook::rework_layers(const Rework& rework) {
    // This must be set before the change, which looks at it to decide whether to write the
    // request.
    all_changed_ = true;
    change([&](ProjectUpdate& update, Project& project) {
        discard_terrain_model(update);
        rework(update, project);
    });
}

bool FieldBook::close() {
    ProjectUpdate update(files_);
    PROJSAVE(update, project_);
    write_modes(update, modes);

    std::vector<int> numbers;
    for (int index = 0; index < project_.NX(); ++index) {
        // Sections are numbered from 1 in the request: flags on the second and fourth give 2 and
        // 4.
        if (changed_[index]) numbers.push_back(index + 1);
    }
    if (project_.set == SectionSet::survey) {
        if (!numbers.empty()) discard_terrain_model(update);
    } else if (all_changed_) {
        request_all_end_areas(update);
    } else if (numbers.empty()) {
        // An earlier edit may have left a request for a section that has since been deleted; with
        // no flags remaining it is withdrawn.
        update.remove(KLSEC);
    } else {
        request_end_areas(update, numbers);
    }
    update.commit();
    return has_stale_end_areas();
}

void FieldBook::change(const Rework& step) {
    // The step works on a copy, so if it or the commit throws, the project in memory stays as it
    // was.
    Project next = project_;
    ProjectUpdate update(files_);
    step(update, next);
    // Saved after the step, so that the file takes in the rows and records the step has altered.
    PROJSAVE(update, next);
    if (is_survey_) discard_terrain_model(update);
    // In case the run never gets to its end. "All" stays true however the sections are renumbered meanwhile.
    if (has_stale_end_areas() && next.NS() > next.NO) request_all_end_areas(update);
    update.commit();
    project_ = std::move(next);
}

bool FieldBook::has_stale_end_areas() const {
    // Survey sections have no end areas to go stale, whatever their flags say.
    return project_.set == SectionSet::design && (all_changed_ || std::ranges::count(changed_, true) > 0);
}

void erase_surface(ProjectUpdate& update, Project& project, int surface) {
    // The rows, the free records and the two files must go together, or a section would still
    // point at a record in a file that is gone. Nothing takes effect in the files until the caller
    // commits the update.
    for (XSECROW& section : project.sections) section.record(surface) = 0;
    project.free_records[surface - 1] = {};
    update.remove(project.point_code(surface));
    update.remove(project.height_code(surface));
}

}  // namespace vorentis::klfdat
