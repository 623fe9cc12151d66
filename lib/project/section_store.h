#pragma once

// The point and height files of a section set. Each file is opened when first needed and then stays open.

#include <functional>
#include <optional>
#include <vector>

#include "lib/frame/data_files.h"
#include "lib/klulib/records.h"
#include "lib/project/project.h"

namespace vorentis {

/// Reads sections from the files as they stand on the disk; a pending update does not show.
class SectionReader {
public:
    SectionReader(const DataFiles& files, const Project& project);

    /// No points when the section has no data on that surface.
    Polyline points(const XSECROW& section, int surface);
    /// The same into a line whose room is used again, for a run that reads thousands of sections.
    void read_points(const XSECROW& section, int surface, Polyline& points);
    /// The points of every surface that the set stores, from surface 1.
    std::vector<Polyline> all_surfaces(const XSECROW& section);
    /// The instrument heights of the section's first `count` points.
    std::vector<double> heights(const XSECROW& section, int surface, std::size_t count);

private:
    DataFiles files_;
    Project layout_;
    std::vector<std::optional<RecordFile>> point_files_;
    std::vector<std::optional<RecordFile>> height_files_;
};

/// Reads and writes sections inside an update, and keeps the project's record numbers and free lists in step.
/// The caller ends with `PROJSAVE` and the commit. The sections need not be in the project's table yet, but
/// only those that are survive a change of MNOP.
class SectionStore {
public:
    SectionStore(ProjectUpdate& update, Project& project);

    /// As for `SectionReader`, but what the update has written shows.
    Polyline points(const XSECROW& section, int surface);
    std::vector<double> heights(const XSECROW& section, int surface, std::size_t count);

    /// Stores a surface of a section; without points, its record is freed. Heights that are not given are 0.
    /// More than MNOP points is error 50.
    void write(XSECROW& section, int surface, const Polyline& points, const std::vector<double>& heights = {});

    /// Raises MNOP, if need be, until a surface of so many points fits. Error 50 beyond 999 points.
    void make_room(std::size_t points);

private:
    RecordFile& point_file(int surface);
    RecordFile& height_file(int surface);
    void close_files();

    ProjectUpdate& update_;
    Project& project_;
    std::vector<std::optional<RecordFile>> point_files_;
    std::vector<std::optional<RecordFile>> height_files_;
};

/// MNOP raised in steps of 10 until it holds so many points, but to no more than 999.
int MNOP_to_hold(int MNOP, std::size_t points);

/// Rewrites the set's point and height files, as the update has left them so far, for another MNOP, and sets it
/// in the project; the caller still has to `PROJSAVE`. A smaller MNOP cuts the longer sections short. A surface
/// without a point file is skipped. Files that are open must be opened again: `SectionStore::make_room` does.
void MNOPGROW(ProjectUpdate& update, Project& project, int new_MNOP,
              const std::function<void(int files_left)>& progress = {});

}  // namespace vorentis
