#pragma once

// The stations at which sections stand or are to be built. Entries count from 0.

#include <optional>
#include <vector>

#include "lib/project/project.h"
#include "lib/stations/route.h"

namespace vorentis {

enum class Mark {
    keep,    ///< the stored section stays
    build,   ///< the station is new or has moved, so it must be built
    chosen,  ///< it is built at the user's wish, and may be unmarked again
};

class StationList {
public:
    /// The sections that the project has, all with the same mark.
    StationList(Project stored, const Route& route, Mark mark);

    /// New stations, all to be built: each multiple of the interval, the key stations of the curves, and both
    /// stations of each equation. The project loses its sections. Nothing when there would be more than 999.
    static std::optional<StationList> at_interval(Project project, const Route& route, double interval);

    int size() const { return project.NX(); }
    double station(int index) const { return project.sections[index].station; }
    bool marked(int index) const { return entries_[index].mark != Mark::keep; }
    /// The station back and the station ahead of an equation are one place, and cannot be changed or parted.
    bool at_equation(int index) const { return entries_[index].at_equation; }
    /// The indices of the marked entries, in order.
    std::vector<int> marked_entries() const;
    bool all_marked() const { return std::ssize(marked_entries()) == size(); }

    void insert(int index, double station);
    void move(int index, double station);
    /// The section's records go back to the free lists.
    void erase(int index);
    /// Marks or unmarks an entry, unless it must be built.
    void toggle(int index);

    /// Holds a section for each entry, with its record numbers.
    Project project;
    double start_station;
    double end_station;

private:
    struct Entry {
        Mark mark;
        bool at_equation = false;
    };

    void append_equation(const EQNREC& equation);

    std::vector<Entry> entries_;
};

}  // namespace vorentis
