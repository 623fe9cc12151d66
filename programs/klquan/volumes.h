#pragma once

// Volumes by the average-end-area method. A pavement layer goes through it as a fill.

#include <vector>

#include "lib/alignment/alignment.h"
#include "lib/design/station_range.h"
#include "lib/klulib/records.h"

namespace vorentis::klquan {

/// What stands between a section and the one before it, or what keeps it from being an ordinary one.
enum class SectionFlag {
    normal,
    equation,  ///< it is the section before it again, under its station ahead
    phantom,   ///< it takes no part: one interval spans both its neighbours
    no_data,   ///< none of the chosen surfaces is there, so its areas are 0
};

/// The chosen end areas of one section.
struct SectionAreas {
    PlacedStation station;
    SectionFlag flag = SectionFlag::normal;
    double elevation = 0;  ///< at the centre line
    EndArea cut;
    EndArea fill;
    /// The fill that one unit of this section's cut makes.
    double cut_factor = 1;
};

/// The volumes of the interval that ends at some station, and the sums from the beginning of construction. Cut is
/// bank volume; with compaction, fill is the bank volume that it takes to build.
struct IntervalVolumes {
    double cut = 0;
    double fill = 0;
    double sum_cut = 0;
    double sum_fill = 0;

    double mass_ordinate() const { return sum_cut - sum_fill; }
};

struct SectionVolumes {
    SectionAreas areas;
    IntervalVolumes volumes;
};

struct Volumes {
    /// The limits of construction, where the areas run out to 0.
    StationRange construction;
    std::vector<SectionVolumes> sections;
    /// From the last section to the end of construction; its sums are the totals.
    IntervalVolumes tail;
};

struct VolumeRules {
    double unit_volume = 1;  ///< 27 cubic feet to the yard
    /// An area below this counts as 0.
    double least_area = 0;
    /// The bank volume of the ground's material for one unit of fill.
    double ground_fill_factor = 1;
    double TOL = 0;
};

/// The volumes between the sections of the construction range, corrected for the curvature of the alignment.
Volumes VOLCALC(const std::vector<SectionAreas>& sections, const StationRange& construction,
                const ElementTable& alignment, const VolumeRules& rules);

/// A corner of the mass diagram.
struct MassPoint {
    double running = 0;
    double ordinate = 0;
};

/// The mass diagram: 0 at the beginning of construction, every section but the phantoms, and the end of construction.
/// The user may have put the end at or before the beginning.
std::vector<MassPoint> mass_line(const Volumes& volumes);

}  // namespace vorentis::klquan
