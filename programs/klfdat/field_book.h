#pragma once

#include <functional>
#include <vector>

#include "lib/project/section_store.h"
#include "lib/project/surface_modes.h"
#include "programs/klfdat/shots.h"

namespace vorentis::klfdat {

/// The section set being edited. Every change goes to the disk at once, points and project file together, so that a
/// run which is cut short loses nothing that was saved. A change that fails leaves both disk and book as they were.
/// Sections go by their index, from 0.
class FieldBook {
public:
    FieldBook(const DataFiles& files, const COMVAR& state, Project project);

    const Project& project() const { return project_; }
    const XSECROW& section(int index) const { return project_.sections[index]; }
    /// The stations of the sections, made continuous across the equations.
    std::vector<double> running_stations() const;

    /// The points of every surface that the set stores, from surface 1.
    std::vector<Polyline> surfaces(const XSECROW& section) const;
    Shots shots(const XSECROW& section, int surface) const;

    /// Notes that a section's end areas, or the terrain model, may no longer fit it.
    void mark_changed(int index);

    void insert_section(int index, double station, const Shots& ground);
    /// Without shots, the surface's data are deleted.
    void store(int index, int surface, const Shots& shots);
    void set_kind(int index, SectionKind kind);
    void delete_section(int index);

    using Rework = std::function<void(ProjectUpdate&, Project&)>;
    /// A change of the layers of any number of sections.
    void rework_layers(const Rework& rework);

    /// Saves the modes, and leaves word of the changed sections. True when KLCOOR has their end areas to recompute.
    bool close();

    /// Saved by `close` only.
    std::vector<MODEREC> modes;

private:
    void change(const Rework& step);
    bool has_stale_end_areas() const;

    const DataFiles& files_;
    Project project_;
    /// The terrain model is built from these sections.
    bool is_survey_;
    std::vector<bool> changed_;
    bool all_changed_;
};

/// Deletes the point and height files of a surface, and starts its records afresh.
void erase_surface(ProjectUpdate& update, Project& project, int surface);

}  // namespace vorentis::klfdat
