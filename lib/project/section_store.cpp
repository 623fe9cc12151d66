/*
 * Moves the points and heights of sections between memory and two record files for each surface,
 * using the record number that the section holds for that surface. The length of a record follows
 * from MNOP, so a file must be opened with the MNOP it was written with. `SectionReader` fixes
 * that value when it is built, while `SectionStore` follows the project it refers to. When MNOP
 * changes, `MNOPGROW` rewrites the files and keeps the record numbers, so the sections and free
 * lists stay valid.
 */
#include "lib/project/section_store.h"

#include <algorithm>
#include <utility>

#include "platform/error.h"

namespace vorentis {
namespace {

// Returns exactly `count` heights: surplus ones are cut off, missing ones become 0.
std::vector<double> first_heights(const RecordFile& file, int record, std::size_t count) {
    std::vector<double> heights = DISKHI(file, record).heights;
    heights.resize(count);
    return heights;
}

struct StoredShots {
    int record;
    SECTREC section;
    std::vector<double> heights;
};

/// The records of a surface that the project uses, cut to `most` points; nothing when it has no point file.
std::optional<std::vector<StoredShots>> read_surface(ProjectUpdate& update, const Project& project, int surface,
                                                     std::size_t most) {
    const RecordFile points = update.update_records(project.point_code(surface), SECTREC::length(project.MNOP));
    if (points.record_count() == 0) return std::nullopt;
    const RecordFile heights = update.update_records(project.height_code(surface), HIREC::length(project.MNOP));

    // Everything is held in memory, because the caller then creates the same files anew with
    // another record length. Records that no section in the table refers to are not carried over.
    std::vector<StoredShots> stored;
    for (const XSECROW& row : project.sections) {
        if (!row.has_data(surface)) continue;
        const int record = row.record(surface);
        SECTREC section = DISKIO(points, record);
        const std::size_t count = std::min(section.points.size(), most);
        section.points.resize(count);
        stored.push_back({record, std::move(section), first_heights(heights, record, count)});
    }
    return stored;
}

void convert_surface(ProjectUpdate& update, const Project& project, int surface, int new_MNOP) {
    const auto stored = read_surface(update, project, surface, new_MNOP);
    if (!stored) {
        // Looking for the file has created it, empty.
        update.remove(project.point_code(surface));
        return;
    }
    RecordFile points = update.create_records(project.point_code(surface), SECTREC::length(new_MNOP));
    RecordFile heights = update.create_records(project.height_code(surface), HIREC::length(new_MNOP));
    // Each section goes back to its old record number, so gaps may remain between records, and
    // nothing in the project's table has to change.
    for (const StoredShots& shots : *stored) {
        DISKIO(points, shots.record, shots.section);
        DISKHI(heights, shots.record, {shots.heights});
    }
}

}  // namespace

// Copies just the set, MNOP and the counts, which suffice for file codes and record lengths. A
// later change to the project does not reach this reader.
SectionReader::SectionReader(const DataFiles& files, const Project& project)
    : files_(files),
      layout_{project.set, project.MNOP, project.NO, project.ND, project.NA},
      point_files_(project.NS()),
      height_files_(project.NS()) {}

Polyline SectionReader::points(const XSECROW& section, int surface) {
    Polyline points;
    read_points(section, surface, points);
    return points;
}

// The line is cleared when there is no data, or the points of the section read before would remain
// in it.
void SectionReader::read_points(const XSECROW& section, int surface, Polyline& points) {
    if (!section.has_data(surface)) {
        points.clear();
        return;
    }
    auto& file = point_files_[surface - 1];
    if (!file) file = files_.read_records(layout_.point_code(surface), SECTREC::length(layout_.MNOP));
    read_section_points(*file, section.record(surface), points);
}

// A surface without data adds an empty line, so surface n is always element n - 1.
std::vector<Polyline> SectionReader::all_surfaces(const XSECROW& section) {
    std::vector<Polyline> surfaces;
    for (int surface = 1; surface <= layout_.last_stored_surface(); ++surface)
        surfaces.push_back(points(section, surface));
    return surfaces;
}

std::vector<double> SectionReader::heights(const XSECROW& section, int surface, std::size_t count) {
    if (!section.has_data(surface)) return std::vector<double>(count);
    auto& file = height_files_[surface - 1];
    if (!file) file = files_.read_records(layout_.height_code(surface), HIREC::length(layout_.MNOP));
    return first_heights(*file, section.record(surface), count);
}

// The file slots are counted here, so a surface added to the project later has none in this store.
SectionStore::SectionStore(ProjectUpdate& update, Project& project)
    : update_(update), project_(project), point_files_(project.NS()), height_files_(project.NS()) {}

Polyline SectionStore::points(const XSECROW& section, int surface) {
    if (!section.has_data(surface)) return {};
    return DISKIO(point_file(surface), section.record(surface)).points;
}

std::vector<double> SectionStore::heights(const XSECROW& section, int surface, std::size_t count) {
    if (!section.has_data(surface)) return std::vector<double>(count);
    return first_heights(height_file(surface), section.record(surface), count);
}

void SectionStore::write(XSECROW& section, int surface, const Polyline& points, const std::vector<double>& heights) {
    if (points.empty()) {
        project_.free_record(section, surface);
        return;
    }
    // Checked before a record is allocated, so that a surface with too many points does not use
    // one up.
    require(std::ssize(points) <= project_.MNOP, Fault::field_overflow);
    const int record = project_.allocate_record(section, surface);
    DISKIO(point_file(surface), record, section.station, points);
    DISKHI(height_file(surface), record, {heights});
}

// Call this before `write` when a surface may exceed MNOP. Nothing is touched if the points
// already fit.
void SectionStore::make_room(std::size_t points) {
    require(points <= max_MNOP, Fault::field_overflow);
    const int needed = MNOP_to_hold(project_.MNOP, points);
    if (needed == project_.MNOP) return;
    // Open files still have the old record length. Once closed, they are opened again on next use
    // with the new MNOP.
    close_files();
    MNOPGROW(update_, project_, needed);
}

RecordFile& SectionStore::point_file(int surface) {
    auto& file = point_files_[surface - 1];
    if (!file) file = update_.update_records(project_.point_code(surface), SECTREC::length(project_.MNOP));
    return *file;
}

RecordFile& SectionStore::height_file(int surface) {
    auto& file = height_files_[surface - 1];
    if (!file) file = update_.update_records(project_.height_code(surface), HIREC::length(project_.MNOP));
    return *file;
}

void SectionStore::close_files() {
    for (auto& file : point_files_) file.reset();
    for (auto& file : height_files_) file.reset();
}

// From 40, 57 points give 60. From 990, 995 points step to 1000, which is cut to 999. A MNOP that
// is already large enough is returned as it is, up to 999.
int MNOP_to_hold(int MNOP, std::size_t points) {
    while (std::cmp_less(MNOP, points) && MNOP < max_MNOP) MNOP += 10;
    return std::min(MNOP, max_MNOP);
}

void MNOPGROW(ProjectUpdate& update, Project& project, int new_MNOP, const std::function<void(int)>& progress) {
    require(new_MNOP >= min_MNOP && new_MNOP <= max_MNOP);
    if (new_MNOP == project.MNOP) return;
    const int last = project.last_stored_surface();
    for (int surface = 1; surface <= last; ++surface) {
        // Counts two files for each surface still to do, this one included: with three surfaces 6,
        // 4, 2.
        if (progress) progress(2 * (last - surface + 1));
        convert_surface(update, project, surface, new_MNOP);
    }
    // Set only after the loop, since `convert_surface` reads the old files with the old
    // `project.MNOP`.
    project.MNOP = new_MNOP;
}

}  // namespace vorentis
