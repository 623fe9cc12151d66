/*
 * Keeps the chain of PIs consistent. A fixed PI determines the course that leads to it, and an
 * unfixed one is placed by that course. Both ways end in one pass that renews stations, curves and
 * overlaps, which the queries then read.
 */
#include "programs/klhorz/traverse.h"

#include <algorithm>

namespace vorentis::klhorz {

// Derives each course from the points, even to unfixed PIs, so loading moves nothing.
// `superelevation` needs an entry for each PI.
Traverse::Traverse(const Alignment& alignment, const std::vector<Superelevation>& superelevation, double TOL)
    : bop_station(alignment.empty() ? 0 : alignment.front().station), TOL_(TOL) {
    for (std::size_t i = 0; i < alignment.size(); ++i) {
        pis.push_back({.record = alignment[i], .superelevation = superelevation[i]});
    }
    for (int course = 0; course < size() - 1; ++course) derive_course(course);
    update_curves();
}

void Traverse::recompute() {
    // Runs from the BOP onwards, because a course turned off the one before needs that one's end
    // already placed.
    for (int course = 0; course < size() - 1; ++course) {
        if (pis[course + 1].record.fixed) {
            derive_course(course);
        } else {
            place_end_of(course);
        }
    }
    update_curves();
}

void Traverse::remove(int index) {
    // A course that is turned off the one before would lose its bearings on becoming the first.
    if (index == 0 && needs_back_course(pis[1].record.kind)) {
        pis[1].record.kind = CourseKind::AZ;
        derive_course(1);
    }
    // The course of the PI before is kept. If PI 2 goes, an unfixed PI 3 lands where PI 2 stood,
    // while a fixed one stays and has its course derived anew.
    pis.erase(pis.begin() + index);
    recompute();
}

Alignment Traverse::alignment() const {
    Alignment records;
    for (const TraversePI& pi : pis) records.push_back(pi.record);
    return records;
}

std::vector<Superelevation> Traverse::superelevation() const {
    std::vector<Superelevation> curves;
    for (const TraversePI& pi : pis) curves.push_back(pi.superelevation);
    return curves;
}

bool Traverse::has_overlaps() const {
    return std::ranges::any_of(overlaps_, [](const Overlap& overlap) { return overlap.any(); });
}

std::vector<bool> Traverse::reversed_curves() const {
    std::vector<bool> reversed;
    for (int i = 0; i < size(); ++i) {
        const PIREC& pi = pis[i].record;
        reversed.push_back(is_inner(i) && pi.radius > 0 && turns_right_round(pi.deflection));
    }
    return reversed;
}

double Traverse::azimuth(int course) const {
    return to_degrees(FNDIR(pis[course].record.point, pis[course + 1].record.point));
}

void Traverse::derive_course(int course) {
    TraversePI& from = pis[course];
    const CourseDirection direction = course_direction(alignment(), course);
    // The kind is taken back with the angle, so that the two always belong together.
    from.record.kind = direction.kind;
    from.course_angle = direction.degrees;
    from.course_length = plan_distance(from.record.point, pis[course + 1].record.point);
}

void Traverse::place_end_of(int course) {
    const TraversePI& from = pis[course];
    const double heading = azimuth_of({from.record.kind, from.course_angle}, course > 0 ? azimuth(course - 1) : 0);
    // Turns an azimuth from north into an angle from east: a heading of 90 becomes 0.
    pis[course + 1].record.point = FNINTERP(from.record.point, to_radians(90 - heading), from.course_length);
}

void Traverse::update_curves() {
    if (!pis.empty()) {
        // No course leads to the BOP, so it cannot hang on one.
        pis.front().record.fixed = true;
        pis.front().record.station = bop_station;
    }
    Alignment records = alignment();
    restation(records);
    for (int i = 0; i < size(); ++i) {
        pis[i].record = records[i];
        // Cleared before the overlaps are sought, since those take superelevation into account.
        if (records[i].radius == 0) pis[i].superelevation = {};
    }
    elements_ = ALIGNGEOM(records);
    overlaps_ = find_overlaps(elements_, superelevation(), TOL_);
}

}  // namespace vorentis::klhorz
