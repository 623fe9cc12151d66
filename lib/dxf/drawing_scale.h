#pragma once

namespace vorentis {

/// The first engineer's scale of 10, 20, ... 60, 100, 200, ... 600, 1000, ... that is at least `needed`, but no
/// more than `largest`, which need not be one of them.
double engineers_scale(double needed, double largest);

}  // namespace vorentis
