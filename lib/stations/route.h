#pragma once

// An alignment together with its station equations: all that it takes to find a station on the ground.

#include <string_view>
#include <vector>

#include "lib/alignment/alignment_files.h"
#include "lib/project/project.h"
#include "lib/stations/section_line.h"

namespace vorentis {

struct Route {
    Alignment alignment;
    Equations equations;

    double start_station() const { return alignment.front().station; }
    /// Equated, like every station of a section.
    double end_station() const { return equated_station(equations, alignment.back().station); }
};

Route read_route(const DataFiles& files, std::string_view alignment_code, std::string_view equations_code);

/// Whether two alignments are the same: their PIs to within `TOL`, their stations and curves to within twice that.
bool ALIGNCHK(const Alignment& one, const Alignment& other, double TOL);

/// Whether the design set was built on this route: on an alignment within these tolerances of it, for PIs and for
/// lengths, and with the same equations.
bool is_in_force(const DataFiles& files, const Route& route, double pi_tolerance, double length_tolerance);

/// The line of each section, with coordinates measured from `origin`. The first and the last are moved in along
/// the alignment by `inset`.
std::vector<SectionLine> section_lines(const Route& route, const Project& project, PlanPoint origin = {},
                                       double inset = 0);

}  // namespace vorentis
