/*
 * Turns a row of sections into volumes by averaging neighbouring end areas. VOLCALC first computes
 * the raw earth of each interval, then gets the fill factors for all intervals together, and only
 * then forms the running sums. mass_line reads those sums back as corners of a diagram.
 */
#include "programs/klquan/volumes.h"

#include <algorithm>

#include "lib/design/area_sum.h"
#include "programs/klquan/balance.h"
#include "programs/klquan/curvature.h"

namespace vorentis::klquan {
namespace {

// Cut and fill are tested separately, so one can be dropped while the other stays.
SectionAreas without_slivers(SectionAreas section, double least_area) {
    if (section.cut.area < least_area) section.cut = {};
    if (section.fill.area < least_area) section.fill = {};
    return section;
}

// Areas of 100 and 60 with a corrected length of 50 give 160 / 2 * 50 = 4000, then divided by the
// unit volume. The centroid of both areas together goes into the curve correction.
IntervalEarth earth_between(const SectionAreas& from, const SectionAreas& to, const ElementTable& alignment,
                            const VolumeRules& rules) {
    const double length = to.station.running - from.station.running;
    const double turned = turned_angle(alignment, from.station.running, to.station.running);
    const auto volume = [&](EndArea first, EndArea second) {
        AreaSum sum;
        sum.add(first);
        sum.add(second);
        const EndArea both = sum.total(rules.TOL);
        return both.area / 2 * CURVECORR(length, turned, both.centroid) / rules.unit_volume;
    };
    const double cut_area = from.cut.area + to.cut.area;
    // Weighted by area: cuts of 30 at 1.2 and 10 at 0.8 give 44 / 40 = 1.1. Without cut the factor
    // is 1, which avoids dividing by 0.
    const double factor = cut_area > 0 ? (from.cut_factor * from.cut.area + to.cut_factor * to.cut.area) / cut_area : 1;
    const double cut = volume(from.cut, to.cut);
    return {cut, cut * factor, volume(from.fill, to.fill)};
}

}  // namespace

Volumes VOLCALC(const std::vector<SectionAreas>& sections, const StationRange& construction,
                const ElementTable& alignment, const VolumeRules& rules) {
    Volumes result{construction};
    std::vector<IntervalEarth> intervals;
    SectionAreas previous{construction.start};
    for (const SectionAreas& stored : sections) {
        const SectionAreas section = without_slivers(stored, rules.least_area);
        const bool takes_part = section.flag != SectionFlag::phantom;
        // A phantom still gets an empty interval, so that intervals and sections share an index.
        // previous stays put, so the next interval reaches back across it.
        intervals.push_back(takes_part ? earth_between(previous, section, alignment, rules) : IntervalEarth{});
        if (takes_part) previous = section;
        result.sections.push_back({section});
    }
    // One interval more than there are sections; the last becomes the tail.
    intervals.push_back(earth_between(previous, {construction.end}, alignment, rules));

    const std::vector<double> factors = fill_factors(intervals, rules.ground_fill_factor, rules.TOL);
    IntervalVolumes so_far;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const double cut = intervals[i].bank_cut;
        // Only the fill is scaled; cut stays bank volume.
        const double fill = intervals[i].fill * factors[i];
        so_far = {cut, fill, so_far.sum_cut + cut, so_far.sum_fill + fill};
        (i < sections.size() ? result.sections[i].volumes : result.tail) = so_far;
    }
    return result;
}

std::vector<MassPoint> mass_line(const Volumes& volumes) {
    std::vector<MassPoint> line{{volumes.construction.start.running, 0}};
    for (const SectionVolumes& section : volumes.sections) {
        if (section.areas.flag == SectionFlag::phantom) continue;
        line.push_back({section.areas.station.running, section.volumes.mass_ordinate()});
    }
    line.push_back({volumes.construction.end.running, volumes.tail.mass_ordinate()});
    return line;
}

}  // namespace vorentis::klquan
