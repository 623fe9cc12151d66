/*
 * Tries 10 to 60, then 100 to 600 and so on: 70 gives 100, while 250 with a `largest` of 280 gives
 * 280.
 */
#include "lib/dxf/drawing_scale.h"

#include <algorithm>

namespace vorentis {

double engineers_scale(double needed, double largest) {
    for (double decade = 10; decade < largest; decade *= 10) {
        for (int multiple = 1; multiple <= 6; ++multiple) {
            if (multiple * decade >= needed) return std::min(multiple * decade, largest);
        }
    }
    return largest;
}

}  // namespace vorentis
