/*
 * Derives the comparison tolerance from DECIMALS: 2 decimals give 0.001.
 */
#include "platform/comvar.h"

#include <cmath>

namespace vorentis {

double COMVAR::TOL() const { return std::pow(10.0, -(DECIMALS + 1)); }

}  // namespace vorentis
