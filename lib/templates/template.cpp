/*
 * Tells a slope table's kind from its contents: first depths of 10000 and 11000 mean right-of-way
 * control.
 */
#include "lib/templates/template.h"

namespace vorentis {

SlopeKind kind_of(const SlopeTable& slopes) {
    if (slopes.size() < 2) return SlopeKind::single;
    const bool marked = slopes[0].max_depth == unlimited_depth && slopes[1].max_depth == maximum_slope_depth;
    return marked ? SlopeKind::right_of_way_controlled : SlopeKind::depth_controlled;
}

}  // namespace vorentis
