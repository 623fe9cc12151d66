#pragma once

#include <string>

#include "platform/comvar.h"

namespace vorentis::klquan {

/// The number masks of the report and the table. A metric value has one more decimal.
struct Masks {
    explicit Masks(const COMVAR& state)
        : station(state.STAFMT),
          elevation(state.in_feet() ? " ####.##" : "####.###"),
          area(state.in_feet() ? "#######" : "#####.#"),
          volume(state.in_feet() ? " #######.##" : "#######.###"),
          mass(state.in_feet() ? " ########.##" : "########.###") {}

    std::string station, elevation, area, volume, mass;
};

/// Stands in place of the volumes of an interval without length.
inline constexpr const char* equation_note = "THERE IS AN EQUATION BETWEEN THESE STATIONS";

}  // namespace vorentis::klquan
