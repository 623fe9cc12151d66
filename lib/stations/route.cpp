/*
 * Reads an alignment with its equations, compares it with the one in force, and turns the stations
 * of a project into section lines in plan. Section stations are equated, so they are first
 * converted to running stations, by which the element table is searched.
 */
#include "lib/stations/route.h"

#include <algorithm>

#include "lib/design/station_range.h"

namespace vorentis {

Route read_route(const DataFiles& files, std::string_view alignment_code, std::string_view equations_code) {
    return {read_alignment(files, alignment_code), read_equations(files, equations_code)};
}

bool ALIGNCHK(const Alignment& one, const Alignment& other, double TOL) {
    return same_alignment(one, other, TOL, 2 * TOL);
}

bool is_in_force(const DataFiles& files, const Route& route, double pi_tolerance, double length_tolerance) {
    const auto alike = [](const EQNREC& one, const EQNREC& other) {
        return same_station(one.back, other.back) && same_station(one.ahead, other.ahead);
    };
    const auto in_force = read_alignment_if_present(files, KLDAG);
    // Without a KLDAG alignment the answer is false, and the KLDEQ equations are read only once
    // the alignments agree.
    return in_force && same_alignment(route.alignment, *in_force, pi_tolerance, length_tolerance) &&
           std::ranges::equal(route.equations, read_equations(files, KLDEQ), alike);
}

std::vector<SectionLine> section_lines(const Route& route, const Project& project, PlanPoint origin, double inset) {
    if (project.sections.empty()) return {};
    std::vector<double> running = running_stations(route.equations, section_stations(project));
    // The early return above guarantees a front and a back. With a single section they are the
    // same element and the two shifts cancel.
    running.front() += inset;
    running.back() -= inset;

    const ElementTable table = ALIGNGEOM(route.alignment, origin);
    std::vector<SectionLine> lines;
    for (const double station : running) {
        const StationPosition position = STAPOS(table, station);
        lines.emplace_back(position.point, position.normal);
    }
    return lines;
}

}  // namespace vorentis
