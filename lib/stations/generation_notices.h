#pragma once

// What the programs that generate sections tell the user about the sections that they could not make as asked.

#include <vector>

#include "lib/frame/frame.h"

namespace vorentis {

/// Tells the user, for some seconds, of a station whose ground was too rough to be kept to its last decimal in 999
/// points, and so was thinned by its slope alone.
void report_rough_ground(Frame& frame, double station);

/// Names the stations that have lost their ground, and with it the design and actual sections that they keep, and
/// asks whether to go on. No is the default.
bool confirm_loss_of_stations(Frame& frame, const std::vector<double>& stations);

}  // namespace vorentis
