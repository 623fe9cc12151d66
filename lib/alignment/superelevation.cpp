#include "lib/alignment/superelevation.h"

namespace vorentis {
namespace {

/// `inwards` is 1 where the stations rise towards the curve, and -1 where they fall.
TransitionStations transition_stations(double tangent_end, const SUPREC& transition, int inwards) {
    const double start = tangent_end - inwards * transition.S * transition.TR / 100;
    return {start, start + inwards * transition.X, start + inwards * transition.Y, start + inwards * transition.S};
}

}  // namespace

TransitionStations transition_in(const AlignmentElement& element, const Superelevation& superelevation) {
    return transition_stations(element.TS.station, superelevation.in, 1);
}

TransitionStations transition_out(const AlignmentElement& element, const Superelevation& superelevation) {
    return transition_stations(element.ST.station, superelevation.out, -1);
}

std::vector<Overlap> find_overlaps(const ElementTable& table, const std::vector<Superelevation>& superelevation,
                                   double tolerance) {
    // The banking of a curve that is kept but not built, between courses that turn right round, is not applied.
    const Superelevation flat;
    const auto banking = [&](std::size_t i) -> const Superelevation& {
        return turns_right_round(table[i].deflection) ? flat : superelevation[i];
    };
    std::vector<Overlap> overlaps(table.size());
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double end_behind = transition_out(table[i - 1], banking(i - 1)).start;
        const double beginning = transition_in(table[i], banking(i)).start;
        overlaps[i - 1].next = overlaps[i].previous = end_behind > beginning + tolerance;
        overlaps[i].itself = table[i].curve.arc.length < -tolerance;
    }
    return overlaps;
}

}  // namespace vorentis
