/*
 * Works out grades, curve ends, elevations and a drawable outline from a list of VPIs, without
 * storing any result. All of it rests on grade_out: grade_in is the grade out of the VPI before,
 * the curve ends lie along those two grades, and elevations are measured from the curve ends.
 * GRADEELEV and outline share elevation_on_curve, so a drawn curve and a queried one agree.
 * Stations have to ascend, because GRADEELEV stops at the first curve that begins beyond the
 * station asked for.
 */
#include "lib/design/grade_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorentis {

GradeLine::GradeLine(std::vector<VPIREC> vpis, double TOL) : vpis_(std::move(vpis)), TOL_(TOL) {
    // With no length at the ends, curve_begin and curve_end give the end VPIs themselves, so the
    // outline starts and stops exactly on them.
    if (!vpis_.empty()) vpis_.front().curve_length = vpis_.back().curve_length = 0;
}

double GradeLine::grade_out(int vpi) const {
    if (size() < 2) return 0;
    // The clamp makes the last VPI reuse the grade into it: of 4 VPIs, number 3 gives from = 2.
    const int from = std::min(vpi, size() - 2);
    const double run = vpis_[from + 1].station - vpis_[from].station;
    const double rise = vpis_[from + 1].elevation - vpis_[from].elevation;
    // A run within the tolerance, or a negative one, counts as a step and is never divided by. Two
    // VPIs at one spot give grade 0, which is not vertical.
    if (run > TOL_) return rise / run;
    return rise == 0 ? 0 : std::copysign(vertical_grade, rise);
}

bool GradeLine::takes_curve(int vpi) const {
    return is_inner(vpi) && !is_vertical(grade_in(vpi)) && !is_vertical(grade_out(vpi));
}

ProfilePoint GradeLine::curve_begin(int vpi) const {
    const double half = vpis_[vpi].curve_length / 2;
    return {vpis_[vpi].station - half, vpis_[vpi].elevation - grade_in(vpi) * half};
}

ProfilePoint GradeLine::curve_end(int vpi) const {
    const double half = vpis_[vpi].curve_length / 2;
    return {vpis_[vpi].station + half, vpis_[vpi].elevation + grade_out(vpi) * half};
}

double GradeLine::required_length(int vpi, const KValues& k) const {
    if (!takes_curve(vpi)) return 0;
    // A grade of 0.03 followed by -0.02 changes by -5 %, a crest; with a crest K of 30 the curve
    // needs 150.
    const double change_in_percent = (grade_out(vpi) - grade_in(vpi)) * 100;
    return std::abs(change_in_percent) * (change_in_percent < 0 ? k.crest : k.sag);
}

bool GradeLine::falls_short(int vpi, const KValues& k) const {
    // For a required 150, a length of 149.996 still passes and 149.99 falls short.
    return vpis_[vpi].curve_length < required_length(vpi, k) - 0.005;
}

bool GradeLine::would_overlap(int vpi, double length, double next_length) const {
    // Each curve reaches half its length towards the other, so lengths of 100 and 60 need 80
    // between the stations. The VPI must not be the last one, as the next is read.
    return (length + next_length) / 2 > vpis_[vpi + 1].station - vpis_[vpi].station + 1e-6;
}

double GradeLine::elevation_on_curve(int vpi, double distance) const {
    // The grade at a distance is grade_in + 2 * bend * distance, which reaches grade_out at the
    // full length. From 0.02 to -0.02 over 200, bend is -0.0001, and halfway the curve is 2 - 1 =
    // 1 above its beginning. The length must not be 0.
    const double bend = (grade_out(vpi) - grade_in(vpi)) / (2 * vpis_[vpi].curve_length);
    return curve_begin(vpi).elevation + (grade_in(vpi) + bend * distance) * distance;
}

double GradeLine::GRADEELEV(double station) const {
    // Ends at the last VPI whose curve has begun. A station before the profile stays at VPI 0, and
    // at a step the later of the two VPIs wins.
    int vpi = 0;
    while (vpi + 1 < size() && curve_begin(vpi + 1).station <= station) ++vpi;

    const ProfilePoint end = curve_end(vpi);
    // Ahead of the first VPI the station is also less than the end, but there is no curve to
    // divide by; the grade below is then run backwards.
    if (station < end.station && vpis_[vpi].curve_length > 0) {
        return elevation_on_curve(vpi, station - curve_begin(vpi).station);
    }
    // A step has no length, so a station that is a hair off it must not climb its nominal grade.
    const double grade = grade_out(vpi);
    return is_vertical(grade) ? end.elevation : end.elevation + grade * (station - end.station);
}

std::vector<ProfilePoint> GradeLine::outline() const {
    constexpr double chord = 25;
    std::vector<ProfilePoint> points;
    for (int vpi = 0; vpi < size(); ++vpi) {
        const ProfilePoint begin = curve_begin(vpi);
        points.push_back(begin);
        const double length = vpis_[vpi].curve_length;
        if (length / 2 < TOL_) continue;
        // The strict comparison keeps the curve's end from being added twice: a length of 50 gets
        // one point between, at 25, and a length of 60 gets two, at 25 and 50.
        for (int step = 1; step * chord < length; ++step) {
            points.push_back({begin.station + step * chord, elevation_on_curve(vpi, step * chord)});
        }
        points.push_back(curve_end(vpi));
    }
    return points;
}

std::vector<VPIFigures> profile_figures(const GradeLine& line, const KValues& k) {
    std::vector<VPIFigures> figures(line.vpis().size());
    for (int vpi = 0; vpi < line.size(); ++vpi)
        figures[vpi] = {line.required_length(vpi, k), line.falls_short(vpi, k), false, false};
    // A second pass, because the overlap needs the required length of the next VPI as well.
    for (int vpi = 0; vpi + 1 < line.size(); ++vpi) {
        const double next_length = line.vpis()[vpi + 1].curve_length;
        figures[vpi].required_overlap =
            line.would_overlap(vpi, figures[vpi].required_length, figures[vpi + 1].required_length);
        figures[vpi].design_overlap = line.would_overlap(vpi, line.vpis()[vpi].curve_length, next_length);
    }
    return figures;
}

}  // namespace vorentis
