/*
 * Collects cross-sections point by point for the readers, in the project's units and within its
 * limits. A reader opens a section with `start` or `move_to` before it adds points, since a point
 * goes to the section opened last, and takes the whole list at the end. A broken limit is thrown
 * as `Untranslatable`, with the line or station put in front of the reason.
 */
#include "programs/kltran/shots.h"

#include <cmath>

#include "lib/project/project.h"
#include "platform/values.h"

namespace vorentis::kltran {
namespace {

void check_size(int line, double value) {
    constexpr double beyond_any_road = 1e7;
    // The negated comparison also refuses NaN, which compares false with everything.
    if (!(std::abs(value) < beyond_any_road)) throw Untranslatable::at_line(line, "A NUMBER IS TOO LARGE");
}

}  // namespace

Untranslatable Untranslatable::at_line(int line, std::string_view reason) {
    return Untranslatable("LINE " + std::to_string(line) + ": " + std::string(reason));
}

Untranslatable Untranslatable::at_station(double station, std::string_view reason) {
    return Untranslatable("STATION " + trimmed(number_text(station)) + ": " + std::string(reason));
}

void SectionCollector::start(int line, double station) {
    station /= units_.station;
    check_size(line, station);
    if (sections_.size() == most_sections_) throw Untranslatable::at_line(line, "MORE THAN 999 CROSS-SECTIONS");
    sections_.push_back({station});
}

void SectionCollector::move_to(int line, double station) {
    // The kept station went through the same division as the one in `is_at`, so an exact
    // comparison recognises a repeated station.
    if (!is_at(station)) start(line, station);
}

void SectionCollector::add(int line, Shot shot) {
    if (empty()) throw Untranslatable::at_line(line, "THE POINT HAS NO STATION");
    shot.offset /= units_.length;
    shot.elevation /= units_.length;
    for (const double value : {shot.offset, shot.height, shot.elevation}) check_size(line, value);
    std::vector<Shot>& shots = sections_.back().shots;
    if (shots.size() == max_MNOP) throw Untranslatable::at_line(line, "MORE THAN 999 POINTS ON A CROSS-SECTION");
    shots.push_back(shot);
}

double as_typed(double stored) { return leading_number(number_text(to_single(stored))); }

}  // namespace vorentis::kltran
