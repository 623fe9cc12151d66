#pragma once

// Where the sections of an intermediate file go in the project: each stays with its station.

#include <vector>

#include "lib/alignment/equations.h"
#include "lib/project/project.h"
#include "programs/kltran/shots.h"

namespace vorentis::kltran {

/// A section of the project as it will be.
struct Placement {
    static constexpr int none = -1;

    double station = 0;
    int old_index = none;  ///< its place in the project so far; none for a new section
    int source = none;     ///< the section of the file that gives it its shots; none when it keeps its own
};

struct LoadPlan {
    std::vector<Placement> sections;
    /// The stations of the file that have no section in the project, and so are left out.
    std::vector<double> unmatched;
};

struct PlacementRules {
    /// Only the ground can bring new sections: the other surfaces are measured against it.
    bool adds_sections = false;
    /// Stations that differ by no more than this are the same.
    double tolerance = 0;
    Equations equations;
};

/// The file lists the project's sections and then the imported ones, so of two at one station the later holds.
/// Where a station occurs twice in the project, behind a backward equation, the order of the file decides. A new
/// section goes between the old ones where its station fits, and otherwise to the end.
LoadPlan place_sections(const std::vector<XSECROW>& project, const ShotSections& file, const PlacementRules& rules);

/// Gives each section of a file in a coarse format the station of the project's section that it was written from:
/// the nearest that the format writes with the file's digits, or else the nearest within half its last place, as a
/// writer that rounds leaves it. Each section of the project is given to one section of the file at most, so that a
/// new section beside an old one stays new. A section that matches none keeps the file's station.
void restore_stations(ShotSections& file, const std::vector<XSECROW>& project, const StationGrain& grain);

/// Sorts shots from left to right, and moves a shot that shares its offset with the one before out by 2 `TOL`.
void sort_shots(std::vector<Shot>& shots, double TOL);

}  // namespace vorentis::kltran
