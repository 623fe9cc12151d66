#pragma once

// Earth takes up another volume in a fill than it had in the bank. A fill is built from the cuts that balance it:
// those between the same two zero crossings of the mass diagram.

#include <vector>

namespace vorentis::klquan {

/// The volumes between two sections.
struct IntervalEarth {
    double bank_cut = 0;
    double compacted_cut = 0;  ///< the fill that this cut makes
    double fill = 0;
};

/// For each interval, the bank volume that one unit of its fill takes. The last interval is the tail to the end of
/// construction, which is shared at a balance point in it like any other. `ground_factor` serves when the road has
/// no cut to go by.
std::vector<double> fill_factors(const std::vector<IntervalEarth>& intervals, double ground_factor, double TOL);

}  // namespace vorentis::klquan
