#pragma once

// Which cross-sections lie between two stations that the user typed.

#include <vector>

#include "lib/alignment/alignment_files.h"
#include "lib/project/project.h"

namespace vorentis {

/// A typed station, and where along the alignment it was found to lie.
struct PlacedStation {
    double equated = 0;
    double running = 0;
    bool operator==(const PlacedStation&) const = default;
};

struct StationRange {
    PlacedStation start, end;
};

/// Indices into a list of sections, from 0: `first` and those after it, up to but without `end`.
struct SectionSpan {
    int first = 0;
    int end = 0;
    bool operator==(const SectionSpan&) const = default;

    bool empty() const { return end <= first; }
    bool holds(int index) const { return index >= first && index < end; }
};

/// Places a limit of a range. One that an equation skips lies at that equation.
PlacedStation place_range_limit(const Equations& equations, double equated, const OccursBefore& occurs_before);

/// The file code of the equations by which a set's sections are stationed.
constexpr std::string_view equations_code(SectionSet set) { return set == SectionSet::survey ? KLSEQ : KLDEQ; }

/// The equated stations of a project's sections.
std::vector<double> section_stations(const Project& project);

/// Which sections a range takes that lie just outside its limits.
enum class RangeEdge {
    under_a_hundredth,  ///< design and volumes: sections a whole hundredth apart are told apart
    a_hundredth,        ///< listings: a section a whole hundredth outside the range is still listed
};

/// From the first section at or after the start to the last at or before the end, each taken within the edge. Of
/// the two sections at an equation, a range that starts at the station ahead, or ends at the station back, holds only
/// that one.
SectionSpan sections_in_range(const Equations& equations, const std::vector<double>& equated_sections,
                              const StationRange& range, RangeEdge edge = RangeEdge::under_a_hundredth);

}  // namespace vorentis
