#pragma once

// From right-of-way PIs to lines in plan, and from those to an offset at every cross-section.

#include <vector>

#include "lib/alignment/alignment.h"
#include "lib/design/right_of_way_files.h"
#include "lib/templates/template.h"

namespace vorentis::klrofw {

/// The points of both lines, measured from the first PI of the alignment that they are based on. Where a line
/// follows a curve it gets a point every 10 feet or 5 metres.
RightOfWayPlan ROWCOORD(const RightOfWayLines& lines, const Alignment& basis, bool feet);

/// How far outward from the centre line a section line meets one side's right-of-way line: negative across the centre
/// line, `unrestricted_offset` in a gap or beyond the line's ends. Of several crossings the nearest holds. A section
/// within `TOL` of a segment's end still meets it.
double ROWCROSS(const std::vector<COWREC>& line, Side side, const StationPosition& section, double TOL);

/// The offsets at these running stations of the design alignment, wherever its first PI lies.
RightOfWayOffsets offsets_at(const RightOfWayPlan& plan, const Alignment& design, const std::vector<double>& stations,
                             double TOL);

}  // namespace vorentis::klrofw
