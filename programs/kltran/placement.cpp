/*
 * Decides which section of a file supplies the shots of which project section, and where new
 * sections are inserted. `Placer` starts from a plan that lists the project as it is, then takes
 * the file's sections in order, giving each a match, a new place or an entry among the unmatched.
 * Its position in the plan carries over from one section to the next, so the order of the file
 * affects the result. `restore_stations` changes the stations that this matching compares, and
 * therefore has to run before it.
 */
#include "programs/kltran/placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorentis::kltran {
namespace {

class Placer {
public:
    Placer(const std::vector<XSECROW>& project, const PlacementRules& rules) : rules_(rules), matches_(project.size()) {
        // `size()` is read before the section is added, so each one gets its own index in the
        // project: 0, 1, 2 and so on.
        for (const XSECROW& section : project) plan_.sections.push_back({section.station, size()});
    }

    void place(const ShotSection& section, int source) {
        const bool behind_equation = crosses_equation(section.station);
        if (const auto match = find_match(section.station, behind_equation)) {
            plan_.sections[*match].source = source;
            // Counted by project index, since insertions shift the places in the plan. A second
            // match overwrites the source of the first.
            ++matches_[plan_.sections[*match].old_index];
            next_ = *match + 1;
        } else if (rules_.adds_sections) {
            // Behind an equation the stations may jump back, say from 5000 to 1200, so comparing
            // them would find a wrong gap; the section goes right behind the last one placed.
            const int place = behind_equation ? next_ : find_gap(section.station);
            plan_.sections.insert(plan_.sections.begin() + place, {section.station, Placement::none, source});
            next_ = place + 1;
            // The stations behind a new equation may repeat earlier ones without being the same places.
            if (behind_equation) earliest_ = place;
        } else if (!section.shots.empty()) {
            plan_.unmatched.push_back(section.station);
        }
    }

    LoadPlan take() { return std::move(plan_); }

private:
    int size() const { return static_cast<int>(plan_.sections.size()); }
    double station_at(int index) const { return plan_.sections[index].station; }

    bool crosses_equation(double station) const {
        // With nothing placed yet there is no section before this one to compare with the
        // equation's back station.
        return next_ > 0 && std::ranges::any_of(rules_.equations, [&](const EQNREC& equation) {
                   return same_station(station_at(next_ - 1), equation.back) && same_station(station, equation.ahead);
               });
    }

    /// A section is listed once and imported once; a third at its station is another section.
    bool can_match(int index, double station) const {
        const int old = plan_.sections[index].old_index;
        return old != Placement::none && matches_[old] < 2 && std::abs(station_at(index) - station) <= rules_.tolerance;
    }

    // Looks ahead of the last placed section first, then back from `earliest_`. With project
    // stations 0, 100, 200 and file stations 0, 100, 200, 100, the last 100 finds nothing ahead
    // and goes back to replace the source of the first.
    std::optional<int> find_match(double station, bool only_ahead) const {
        for (int index = next_; index < size(); ++index)
            if (can_match(index, station)) return index;
        for (int index = earliest_; index < next_ && !only_ahead; ++index)
            if (can_match(index, station)) return index;
        return std::nullopt;
    }

    // Both comparisons are strict, so a station equal to a neighbour's does not fit. The start and
    // the end of the plan are open.
    bool fits_before(int index, double station) const {
        return (index == 0 || station_at(index - 1) < station) && (index == size() || station < station_at(index));
    }

    int find_gap(double station) const {
        if (fits_before(next_, station)) return next_;
        // New sections at the tail keep the file's order and are not searched for gaps. With
        // project stations 0 and 100, new stations 300 and 200 end up as 0, 100, 300, 200.
        int old_end = size();
        while (old_end > 0 && plan_.sections[old_end - 1].old_index == Placement::none) --old_end;
        for (int index = earliest_; index < old_end; ++index)
            if (fits_before(index, station)) return index;
        return size();
    }

    const PlacementRules& rules_;
    LoadPlan plan_;
    std::vector<int> matches_;
    int next_ = 0;  ///< the place behind the section that was placed last
    int earliest_ = 0;
};

}  // namespace

LoadPlan place_sections(const std::vector<XSECROW>& project, const ShotSections& file, const PlacementRules& rules) {
    Placer placer(project, rules);
    for (int source = 0; source < std::ssize(file); ++source) placer.place(file[source], source);
    return placer.take();
}

void restore_stations(ShotSections& file, const std::vector<XSECROW>& project, const StationGrain& grain) {
    std::vector<bool> taken(project.size());
    std::vector<bool> restored(file.size());
    const auto fits = [&](double station, double read, bool by_digits) {
        // The small margins absorb floating-point error. With a place of 1, a section at 100.5
        // still fits a reading of 100 or 101, as 0.5 is below 0.501.
        return by_digits ? std::abs(grain.written(station) - read) < 0.001 * grain.place
                         : std::abs(station - read) <= 0.501 * grain.place;
    };
    // The sections that the format writes with the file's digits come first, so that a station half a place away
    // cannot take the section that another station of the file was written from.
    for (const bool by_digits : {true, false}) {
        for (std::size_t index = 0; index < file.size(); ++index) {
            if (restored[index]) continue;
            const double read = file[index].station;
            std::optional<std::size_t> best;
            for (std::size_t row = 0; row < project.size(); ++row) {
                if (taken[row] || !fits(project[row].station, read, by_digits)) continue;
                // Of two sections equally near, the earlier in the project is kept.
                if (!best || std::abs(project[row].station - read) < std::abs(project[*best].station - read))
                    best = row;
            }
            if (!best) continue;
            file[index].station = project[*best].station;
            taken[*best] = true;
            restored[index] = true;
        }
    }
}

void sort_shots(std::vector<Shot>& shots, double TOL) {
    // A stable sort leaves shots with equal offsets in the order of the file.
    std::ranges::stable_sort(shots, {}, &Shot::offset);
    // Each shot is compared with the one before it as already moved, so a run spreads out: with a
    // `TOL` of 0.01, offsets 5, 5, 5 become 5, 5.02, 5.04.
    for (std::size_t index = 1; index < shots.size(); ++index)
        if (shots[index].offset < shots[index - 1].offset + TOL)
            shots[index].offset = shots[index - 1].offset + 2 * TOL;
}

}  // namespace vorentis::kltran
