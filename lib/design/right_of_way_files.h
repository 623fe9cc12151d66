#pragma once

// The right of way in its three forms: as entered (KLROW), as coordinates (KLCOW), and as an offset at every
// cross-section (KLDOW).

#include <optional>
#include <vector>

#include "lib/frame/data_files.h"

namespace vorentis {

/// The most right-of-way PIs of one side.
constexpr int max_right_of_way_pis = 999;
/// The most points of one side in plan: all that KLCOW can count.
constexpr int max_plan_points = 32767;
/// The offset that stands for no limit at all.
constexpr double unrestricted_offset = 100000;

/// The alignment from which the right of way is measured. The numbers are also those of `FUNCODE`.
enum class RightOfWayBasis { design = 1, survey = 2 };
/// What gives way when a catch point would fall outside the right of way.
enum class RightOfWayControl { slope = 1, ditch_width = 2 };

/// What holds for both right-of-way lines.
struct ROWHDR {
    RightOfWayBasis basis = RightOfWayBasis::design;
    double buffer = 0;  ///< the strip inside the line that the earthwork must keep clear of
    RightOfWayControl control = RightOfWayControl::slope;
    bool operator==(const ROWHDR&) const = default;
};

/// A corner of a right-of-way line. An unrestricted one is a gap in the line.
struct ROWPIREC {
    double station = 0;           ///< running
    double offset = 0;            ///< outward from the centre line, on either side
    bool follows_curves = false;  ///< the line from the PI before runs along the alignment, not straight
    bool operator==(const ROWPIREC&) const = default;

    static constexpr ROWPIREC unrestricted() { return {0, unrestricted_offset, false}; }
    bool restricted() const { return offset < 10000; }
};

struct RightOfWayLines {
    ROWHDR header;
    std::vector<ROWPIREC> left, right;
    bool operator==(const RightOfWayLines&) const = default;

    bool empty() const { return left.empty() && right.empty(); }
};

/// Reads KLROW; nothing when it is missing.
std::optional<RightOfWayLines> read_right_of_way(const DataFiles& files);
/// Reads no more of KLROW than its basis.
std::optional<RightOfWayBasis> read_right_of_way_basis(const DataFiles& files);
/// Writes KLROW or, with both sides empty, deletes all three files.
void write_right_of_way(ProjectUpdate& update, const RightOfWayLines& lines);

/// A point of a right-of-way line, east and north of the origin. The line joins neighbours that are both on it.
struct COWREC {
    double x = 0;
    double y = 0;
    bool on_line = false;  ///< false for a gap
    bool operator==(const COWREC&) const = default;
};

struct RightOfWayPlan {
    double origin_easting = 0;  ///< of the first PI of the basis alignment
    double origin_northing = 0;
    double buffer = 0;
    RightOfWayControl control = RightOfWayControl::slope;
    std::vector<COWREC> left, right;
    bool operator==(const RightOfWayPlan&) const = default;
};

/// Reads KLCOW; nothing when it is missing.
std::optional<RightOfWayPlan> read_right_of_way_plan(const DataFiles& files);
/// Error 91 or 92 when the left or the right line has more points than the file can count.
void write_right_of_way_plan(ProjectUpdate& update, const RightOfWayPlan& plan);

/// How far outward from the centre line each right-of-way line crosses a cross-section, buffer not taken off.
/// Negative where a line has crossed over the centre line.
struct RightOfWayWidths {
    double left = unrestricted_offset;
    double right = unrestricted_offset;
    bool operator==(const RightOfWayWidths&) const = default;
};

struct RightOfWayOffsets {
    double buffer = 0;
    RightOfWayControl control = RightOfWayControl::slope;
    std::vector<RightOfWayWidths> sections;  ///< in the order of the design set's project file
    bool operator==(const RightOfWayOffsets&) const = default;
};

/// Reads KLDOW, with as many sections as it holds; nothing when it is missing.
std::optional<RightOfWayOffsets> read_right_of_way_offsets(const DataFiles& files);
/// Writes KLDOW or, without sections, deletes it.
void write_right_of_way_offsets(ProjectUpdate& update, const RightOfWayOffsets& offsets);

}  // namespace vorentis
