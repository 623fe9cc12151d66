/*
 * Reads the number at the start of a text and tells where it ends; whatever follows is left to the
 * caller.
 */
#include "platform/decimal.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/error.h"

namespace vorentis {
namespace {

bool is_one_of(std::string_view text, std::size_t at, std::string_view characters) {
    return at < text.size() && characters.find(text[at]) != std::string_view::npos;
}

std::size_t after_sign(std::string_view text, std::size_t at) { return is_one_of(text, at, "+-") ? at + 1 : at; }

std::size_t after_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at;
}

}  // namespace

ScannedNumber scan_number(std::string_view text) {
    const std::size_t start = after_sign(text, 0);
    std::size_t end = after_digits(text, start);
    const bool has_point = is_one_of(text, end, ".");
    if (has_point) end = after_digits(text, end + 1);
    // A sign or a point without a digit is no number, and gives an empty result.
    if (end - start == (has_point ? 1U : 0U)) return {};

    std::string digits(text.substr(start, end - start));
    if (is_one_of(text, end, "EeDd")) {
        const std::size_t exponent = after_sign(text, end + 1);
        const std::size_t exponent_end = after_digits(text, exponent);
        // An exponent letter counts only with digits after it: "12E" is 12 and ends before the E.
        if (exponent_end > exponent) {
            // from_chars does not know D as an exponent letter, so "1.5D+3" is handed over as
            // "1.5e+3".
            digits += 'e';
            digits += text.substr(end + 1, exponent_end - end - 1);
            end = exponent_end;
        }
    }

    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // With a negative exponent an out-of-range result passes as 0, since from_chars then leaves
    // the value untouched.
    const bool too_small_to_hold = digits.find("e-") != std::string::npos;
    require(result.ec == std::errc() || too_small_to_hold, Fault::overflow);
    return {text.front() == '-' ? -value : value, end};
}

}  // namespace vorentis
