#pragma once

// The alignments on which a right of way is laid out, and its plan view.

#include "lib/alignment/alignment_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/graphics/view.h"

namespace vorentis::klrofw {

/// Error 53 when there is no such alignment.
Alignment read_basis_alignment(const DataFiles& files, RightOfWayBasis basis);

struct PlanSite {
    PlanSite(const DataFiles& files, RightOfWayBasis basis);

    Alignment alignment;  ///< the one that the right of way is based on
    Equations equations;
    Alignment other;
    View view;  ///< kept from one visit to the next
};

/// Shows both right-of-way lines between the two alignments, until "E".
void ROWPLOT(Frame& frame, PlanSite& site, const RightOfWayLines& lines);

}  // namespace vorentis::klrofw
