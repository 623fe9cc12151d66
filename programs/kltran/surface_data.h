#pragma once

// The project's side of a translation: one surface of one section set.

#include <functional>
#include <string_view>
#include <vector>

#include "lib/frame/data_files.h"
#include "lib/project/project.h"
#include "programs/kltran/shots.h"

namespace vorentis::kltran {

struct ChosenSurface {
    Project project;
    int surface;

    bool original() const { return project.class_of(surface) == SurfaceClass::original; }
    std::string_view alignment_code() const;
    std::string_view equations_code() const;
};

/// Every section of the set, with the surface's shots as they are stored.
ShotSections read_shots(const DataFiles& files, const ChosenSurface& chosen);

/// Stores the sections of an intermediate file, all or none, and raises MNOP as needed. Returns the stations that
/// found no section. `progress` is told each station.
std::vector<double> ITFLOAD(const DataFiles& files, const COMVAR& state, const ChosenSurface& chosen, ShotSections file,
                            const std::function<void(double)>& progress);

}  // namespace vorentis::kltran
