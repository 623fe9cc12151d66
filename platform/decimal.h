#pragma once

#include <cstddef>
#include <string_view>

namespace vorentis {

struct ScannedNumber {
    double value = 0;
    /// The characters that the number takes up; 0 when the text does not start with one.
    std::size_t length = 0;
};

/// Reads an optional sign, digits with at most one point, and an optional exponent after "E" or "D".
/// Error 6 for a number that no real can hold.
ScannedNumber scan_number(std::string_view text);

}  // namespace vorentis
