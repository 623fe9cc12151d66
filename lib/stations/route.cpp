#include "lib/stations/route.h"

#include <algorithm>

namespace vorentis {

Route read_route(const DataFiles& files, std::string_view alignment_code, std::string_view equations_code) {
    return {read_alignment(files, alignment_code), read_equations(files, equations_code)};
}

bool ALIGNCHK(const Alignment& one, const Alignment& other, double TOL) {
    return same_alignment(one, other, TOL, 2 * TOL);
}

bool same_equations(const Equations& one, const Equations& other) {
    return std::ranges::equal(one, other, [](const EQNREC& a, const EQNREC& b) {
        return same_station(a.back, b.back) && same_station(a.ahead, b.ahead);
    });
}

std::vector<SectionLine> section_lines(const Route& route, const std::vector<XSECROW>& sections, PlanPoint origin,
                                       double inset) {
    if (sections.empty()) return {};
    std::vector<double> equated(sections.size());
    std::ranges::transform(sections, equated.begin(), &XSECROW::station);
    std::vector<double> running = running_stations(route.equations, equated);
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
