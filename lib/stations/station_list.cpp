/*
 * Keeps the stations of a project beside a parallel list of entries that hold a mark and an
 * equation flag, and generates such a list from an interval. Stations must be added and removed
 * through insert and erase, which keep the two in step. The generator merges three ascending
 * sequences: multiples of the interval, the alignment's key stations and the equations.
 */
#include "lib/stations/station_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorentis {
namespace {

/// The running stations of every TS, SC, CS and ST, and of the EOP; those that fall together count once.
std::vector<double> key_stations(const Alignment& alignment) {
    std::vector<double> keys{alignment.front().station};
    for (const AlignmentElement& element : ALIGNGEOM(alignment))
        for (const KeyPoint& key : {element.TS, element.SC, element.CS, element.ST})
            if (!at_or_before(key.station, keys.back())) keys.push_back(key.station);
    // The start only served as the first value to compare with; at_interval inserts it itself.
    keys.erase(keys.begin());
    return keys;
}

// The next multiple strictly beyond the station: with an interval of 50, 120 gives 150 and 150
// gives 200.
double next_multiple(double station, double interval) {
    // A station that rounding has left just short of a multiple has reached it.
    return (std::floor(station / interval + 0.0001) + 1) * interval;
}

}  // namespace

// Flags the pairs of stations that stand at the equations, in one pass that needs both in
// ascending order.
StationList::StationList(Project stored, const Route& route, Mark mark)
    : project(std::move(stored)),
      start_station(route.start_station()),
      end_station(route.end_station()),
      entries_(project.sections.size(), {mark}) {
    auto pending = route.equations.begin();
    for (int index = 0; index < size() && pending != route.equations.end(); ++index) {
        if (!same_station(station(index), pending->back)) continue;
        entries_[index].at_equation = true;
        if (index + 1 < size() && same_station(station(index + 1), pending->ahead)) {
            entries_[++index].at_equation = true;
            ++pending;
        }
    }
}

std::optional<StationList> StationList::at_interval(Project project, const Route& route, double interval) {
    project.sections.clear();
    std::ranges::fill(project.free_records, NEXTREC{});
    StationList list(std::move(project), route, Mark::build);
    list.insert(0, list.start_station);

    const std::vector<double> keys = key_stations(route.alignment);
    auto key = keys.begin();
    auto equation = route.equations.begin();
    // Key stations are running and list stations equated; shift is the sum of the jumps passed so
    // far.
    double shift = 0;
    while (key != keys.end() && list.size() <= max_sections) {
        const double multiple = next_multiple(list.station(list.size() - 1), interval);
        const bool key_is_next = at_or_before(*key + shift, multiple);
        const double next = key_is_next ? *key + shift : multiple;
        // An equation goes in before a station that it precedes or equals. With the list at 100,
        // an interval of 50, a key at 180 and an equation from 130 to 200, next is 150, so 130 and
        // 200 go in; shift becomes 70 and the key then falls on the multiple 250, which is listed
        // once.
        if (equation != route.equations.end() && at_or_before(equation->back, next)) {
            list.append_equation(*equation);
            if (same_station(*key + shift, equation->back)) ++key;
            shift += equation->jump();
            ++equation;
        } else {
            list.insert(list.size(), next);
            if (key_is_next) ++key;
        }
    }
    if (list.size() > max_sections) return std::nullopt;
    return list;
}

void StationList::append_equation(const EQNREC& equation) {
    // The start station is already listed; removing it lets the pair take its place without a
    // repeat.
    const bool at_the_start = size() == 1 && same_station(station(0), equation.back);
    if (at_the_start) erase(0);
    for (const double side : {equation.back, equation.ahead}) {
        insert(size(), side);
        entries_.back().at_equation = true;
    }
}

std::vector<int> StationList::marked_entries() const {
    std::vector<int> indices;
    for (int index = 0; index < size(); ++index)
        if (marked(index)) indices.push_back(index);
    return indices;
}

void StationList::insert(int index, double station) {
    project.sections.insert(project.sections.begin() + index, project.blank_section(station));
    entries_.insert(entries_.begin() + index, {Mark::build});
}

void StationList::move(int index, double station) {
    project.sections[index].station = station;
    entries_[index].mark = Mark::build;
}

void StationList::erase(int index) {
    project.delete_section(index);
    entries_.erase(entries_.begin() + index);
}

void StationList::toggle(int index) {
    Mark& mark = entries_[index].mark;
    if (mark != Mark::build) mark = mark == Mark::keep ? Mark::chosen : Mark::keep;
}

}  // namespace vorentis
