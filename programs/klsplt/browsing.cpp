/*
 * Works out which section comes next and which window shows a section whole. Both functions
 * compute from their arguments alone and keep nothing between calls.
 */
#include "programs/klsplt/browsing.h"

#include <algorithm>
#include <cmath>

#include "lib/sections/section_view.h"

namespace vorentis::klsplt {

int section_at_station(const std::vector<double>& stations, int current, double station, Direction direction,
                       double TOL) {
    const int step = static_cast<int>(direction);
    const int last = static_cast<int>(stations.size()) - 1;
    const int start = direction == Direction::forward ? 0 : last;
    const int end = last - start;
    const auto lies_ahead_of = [&](int index) { return (station - stations[index]) * step > TOL; };

    // When the station is not ahead, the search starts over from the far end: with 100, 200 and
    // 300, going forward from 300 to 150 finds 200. The last index is taken untested, so a station
    // beyond it gives the last section.
    int index = lies_ahead_of(current) ? current : start;
    while (index != end && lies_ahead_of(index)) index += step;
    return index;
}

WorldWindow full_view(const std::vector<Polyline>& surfaces, const std::vector<MODEREC>& modes) {
    Polyline points;
    for (std::size_t index = 0; index < surfaces.size(); ++index) {
        if (modes[index].visible) points.insert(points.end(), surfaces[index].begin(), surfaces[index].end());
    }
    const WorldWindow extent = points.empty() ? WorldWindow{-10, 10, -10, 10} : extent_of(points);
    const double side_room = extent.x2 - extent.x1 < 5 ? 5 : 0;
    const double headroom = extent.y2 - extent.y1 < 1 ? 1 : 0;
    // The larger side counts for both: -20 to 35 gives 35.
    const double half_width = std::max(std::abs(extent.x1), std::abs(extent.x2)) + side_room;
    return VIEWWINDOW(half_width, extent.y1 - headroom, extent.y2 + headroom, section_viewer_fit);
}

}  // namespace vorentis::klsplt
