/*
 * Converts the sections' equated stations to running ones and selects those in a run's range,
 * snapping pairs near an equation onto it first and restoring their small offsets afterwards.
 */
#include "programs/klcoor/section_stations.h"

#include <cmath>

namespace vorentis::klcoor {
namespace {

/// The stations with the nearest pair at each equation moved exactly onto it.
std::vector<double> snapped_to(const Equations& equations, std::vector<double> stations) {
    for (const EQNREC& equation : equations) {
        std::size_t ahead = 0;
        double least_miss = 1;
        for (std::size_t i = 1; i < stations.size(); ++i) {
            // The worse miss counts: 0.4 off back and 0.3 off ahead give 0.4, within the limit of
            // 1.
            const double miss =
                std::max(std::abs(stations[i - 1] - equation.back), std::abs(stations[i] - equation.ahead));
            if (miss >= least_miss) continue;
            least_miss = miss;
            ahead = i;
        }
        // Pairs start at index 1, so 0 means that none was near enough.
        if (ahead == 0) continue;
        stations[ahead - 1] = equation.back;
        stations[ahead] = equation.ahead;
    }
    return stations;
}

}  // namespace

SectionStations EQSHIFT(const Equations& equations, const std::vector<double>& equated, const StationRange& range) {
    const std::vector<double> snapped = snapped_to(equations, equated);
    std::vector<double> running = running_stations(equations, snapped);
    // A station snapped from 999.6 to 1000 gets its -0.4 back here.
    for (std::size_t i = 0; i < running.size(); ++i) running[i] += equated[i] - snapped[i];
    return {running, sections_in_range(equations, snapped, range)};
}

bool profile_covers(const GradeLine& profile, double station) {
    // The profile must have at least one VPI, since front and back need an element.
    return at_or_after(station, profile.vpis().front().station) && at_or_before(station, profile.vpis().back().station);
}

}  // namespace vorentis::klcoor
