/*
 * Finds the sections between two typed stations by comparing running stations, which grow along
 * the alignment where equated ones may jump or repeat. `place_range_limit` first gives each limit
 * its running station; `sections_in_range` then scans for both ends and uses the equated names
 * only to choose between two sections at one place.
 */
#include "lib/design/station_range.h"

#include <algorithm>

namespace vorentis {

PlacedStation place_range_limit(const Equations& equations, double equated, const OccursBefore& occurs_before) {
    const double running = running_station(equations, equated, occurs_before);
    const std::vector<double> positions = equation_positions(equations);
    for (std::size_t i = 0; i < equations.size(); ++i) {
        // With 1000 BACK = 1200 AHEAD at position 1000, a typed 1100 does not exist. If it comes
        // back as running 1100, both differences are 100, so the limit moves to 1000. The second
        // test leaves alone a 1100 that was found elsewhere on the alignment.
        const bool skipped = equated > equations[i].back && !at_or_after(equated, equations[i].ahead);
        const bool in_back_stationing = same_station(running - positions[i], equated - equations[i].back);
        if (skipped && in_back_stationing) return {equated, positions[i]};
    }
    return {equated, running};
}

std::vector<double> section_stations(const Project& project) {
    std::vector<double> stations;
    stations.reserve(project.sections.size());
    for (const XSECROW& section : project.sections) stations.push_back(section.station);
    return stations;
}

SectionSpan sections_in_range(const Equations& equations, const std::vector<double>& equated_sections,
                              const StationRange& range, RangeEdge edge) {
    const std::vector<double> running = running_stations(equations, equated_sections);
    const int count = static_cast<int>(running.size());
    const auto at = [edge](double station, double limit) {
        return edge == RangeEdge::a_hundredth ? within_a_hundredth(station, limit) : same_station(station, limit);
    };
    const auto from_start = [&](int index) {
        return running[index] > range.start.running || at(running[index], range.start.running);
    };
    const auto up_to_end = [&](int index) {
        return running[index] < range.end.running || at(running[index], range.end.running);
    };
    // Of the two sections at one place, a limit taken within the edge takes the one whose name it was typed near.
    const auto at_limit_by_another_name = [&](int index, const PlacedStation& limit) {
        return at(running[index], limit.running) && !at(equated_sections[index], limit.equated);
    };
    const auto has_twin = [&](int index, int twin) {
        return twin >= 0 && twin < count && same_station(running[index], running[twin]);
    };

    int first = 0;
    while (first < count && !from_start(first)) ++first;
    // Sections 1000 and 1200 share the place of that equation. A start typed as 1200 stops at 1000
    // first, whose name differs, and moves on to 1200.
    if (first < count && has_twin(first, first + 1) && at_limit_by_another_name(first, range.start)) ++first;

    int end = 0;
    while (end < count && up_to_end(end)) ++end;
    // The mirror case: an end typed as 1000 drops the section named 1200.
    if (end > 0 && has_twin(end - 1, end - 2) && at_limit_by_another_name(end - 1, range.end)) --end;

    // Limits in reverse order give an empty span, not a negative one.
    return {first, std::max(first, end)};
}

}  // namespace vorentis
