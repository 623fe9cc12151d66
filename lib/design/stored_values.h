#pragma once

#include <cmath>

#include "platform/error.h"
#include "platform/text_reader.h"

namespace vorentis {

/// Reads a station, elevation or length. One far beyond any road is damage, which would otherwise surface later
/// as an overflow or as a drawing without end.
inline double read_measure(TextReader& reader) {
    const double value = reader.number();
    require(std::abs(value) < 1e9);
    return value;
}

}  // namespace vorentis
