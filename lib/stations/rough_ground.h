#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Tells the user, for some seconds, of a station whose ground was too rough to be kept to its last decimal in 999
/// points, and so was thinned by its slope alone.
void report_rough_ground(Frame& frame, double station);

}  // namespace vorentis
