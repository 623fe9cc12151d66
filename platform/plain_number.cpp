#include "platform/plain_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/error.h"

namespace vorentis {

std::string plain_number(double value, int digits) {
    require(std::isfinite(value), Fault::overflow);
    const double size = std::abs(value);
    // The significant digits of the print form, also after the zeros of a small fraction. A value below the last
    // decimal that a value of 1 shows is rounded there: it is what is left of two equal values subtracted.
    int decimals = digits;
    for (double power = 1; decimals > 0 && size >= power; power *= 10) --decimals;
    for (double power = 0.1; size < power && size >= std::pow(10.0, -digits); power /= 10) ++decimals;

    std::array<char, 340> buffer;  // the largest double has 309 digits
    const char* end = std::to_chars(buffer.begin(), buffer.end(), size, std::chars_format::fixed, decimals).ptr;
    std::string_view text(buffer.data(), end - buffer.data());
    if (decimals > 0) {
        while (text.ends_with('0')) text.remove_suffix(1);
        if (text.ends_with('.')) text.remove_suffix(1);
    }
    if (text == "0") return " 0";
    if (text.starts_with('0')) text.remove_prefix(1);
    return (value < 0 ? "-" : " ") + std::string(text);
}

}  // namespace vorentis
