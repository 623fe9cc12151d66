#pragma once

#include "lib/alignment/alignment.h"

namespace vorentis::klquan {

/// How far the alignment turns between two running stations, in radians; positive to the left.
double turned_angle(const ElementTable& alignment, double from, double to);

/// The path of a centroid along a stretch of centre line: longer on the outside of a turn, shorter on the inside.
inline double CURVECORR(double length, double turned, double centroid_offset) {
    return length + turned * centroid_offset;
}

}  // namespace vorentis::klquan
