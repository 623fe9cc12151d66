/*
 * Turns numbers into text in several forms and joins items into lines. Reals go through
 * `real_text`, which takes rounded digits and a power of ten from `significant_digits` and places
 * the point itself; `fixed_text` leaves the point to `std::to_chars`. The line builders sort each
 * Value into text or number and use the same number forms.
 */
#include "platform/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/decimal.h"
#include "platform/error.h"

namespace vorentis {
namespace {

constexpr int zone_width = 14;
constexpr int smallest_fixed_exponent = -4;

/// A positive real as its significant digits and the power of ten of the first.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// 12.25 to 7 digits is written as 1.225000e+01; without the point and the closing zeros that
// leaves "1225" and exponent 1. The exponent is read after rounding, so a value that rounds up to
// the next power of ten brings the right one along.
Digits significant_digits(double magnitude, int count) {
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific, count - 1).ptr;
    char* mark = std::find(buffer.data(), end, 'e');
    Digits result{std::string(buffer.data(), mark)};
    result.digits.erase(1, 1);
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    // `std::from_chars` accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, result.exponent);
    return result;
}

std::string real_text(double value, int precision, char exponent_letter) {
    require(std::isfinite(value), Fault::overflow);
    if (value == 0) return " 0";
    auto [digits, exponent] = significant_digits(std::abs(value), precision);
    const std::string sign = value < 0 ? "-" : " ";

    // With 7 digits, 10000000 has exponent 7 and becomes " 1E+07", while 1234567 has exponent 6
    // and stays fixed.
    if (exponent < smallest_fixed_exponent || exponent >= precision) {
        if (digits.size() > 1) digits.insert(1, ".");
        const int power = std::abs(exponent);
        return sign + digits + exponent_letter + (exponent < 0 ? "-" : "+") + (power < 10 ? "0" : "") +
               std::to_string(power);
    }
    // 0.05 has the digit "5" and exponent -2, so one zero follows the point: " .05".
    if (exponent < 0) return sign + "." + std::string(-exponent - 1, '0') + digits;
    const std::size_t whole = exponent + 1;
    if (digits.size() > whole) return sign + digits.insert(whole, ".");
    // Puts back the zeros that were stripped: 1200 arrives as "12" with exponent 3, so two are
    // added.
    return sign + digits + std::string(whole - digits.size(), '0');
}

const std::string_view* text_of(const Value& value) { return std::get_if<std::string_view>(&value.held); }

// Only for a Value that holds no text: `std::get` throws on one, so callers ask `text_of` first.
std::string number_text_of(const Value& value) {
    if (const auto* whole = std::get_if<long>(&value.held)) return number_text(*whole);
    if (const auto* single = std::get_if<float>(&value.held)) return number_text(*single);
    return number_text(std::get<double>(value.held));
}

}  // namespace

int round_to_integer(double value) {
    const double rounded = std::nearbyint(value);
    // Checked before the cast, whose result would be undefined out of range. A NaN fails both
    // comparisons and is refused too.
    require(rounded >= -32768 && rounded <= 32767, Fault::overflow);
    return static_cast<int>(rounded);
}

float to_single(double value) {
    require(std::abs(value) <= std::numeric_limits<float>::max(), Fault::overflow);
    return static_cast<float>(value);
}

double leading_number(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return scan_number(text).value;
}

std::string number_text(long value) { return (value < 0 ? "" : " ") + std::to_string(value); }
// Seven digits hide the tail that a float shows as a double: 0.1f gives " .1".
std::string number_text(float value) { return real_text(value, 7, 'E'); }
std::string number_text(double value) { return real_text(value, 16, 'D'); }

std::string fixed_text(double value, int decimals) {
    // A typed 1.005 lies a hair below the half in binary; the nudge makes it round as it does on paper.
    const double magnitude = std::abs(value) * (std::abs(value) < 1e12 ? 1 + 4e-16 : 1);
    require(std::isfinite(magnitude), Fault::overflow);
    // The largest double has 309 digits before the point. If many decimals overrun the room,
    // `std::to_chars` reports it and the caller gets error 6.
    std::array<char, 400> buffer;
    const auto result =
        std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed, std::max(decimals, 0));
    require(result.ec == std::errc(), Fault::overflow);
    const std::string digits(buffer.data(), result.ptr);
    // A negative value that rounds to nothing loses its sign: -0.001 with two decimals is "0.00".
    const bool shows_zero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !shows_zero ? "-" + digits : digits;
}

std::string written_values(std::initializer_list<Value> values) {
    std::string line;
    for (const Value& value : values) {
        if (&value != values.begin()) line += ',';
        if (const auto* text = text_of(value)) {
            // A double quote would end the text early and shift every value after it.
            std::string quoted(*text);
            std::ranges::replace(quoted, '"', '\'');
            line += '"' + quoted + '"';
        } else {
            line += trimmed(number_text_of(value));
        }
    }
    return line + line_end;
}

std::string zoned_values(std::initializer_list<Value> values) {
    std::string line;
    for (const Value& value : values) {
        // A line of 5 characters gets 9 blanks; one of exactly 14 gets a whole zone more, so items
        // do not touch. The test is for the first item, not for an empty line, because an empty
        // first text still takes up its zone.
        if (&value != values.begin()) line.append(zone_width - line.size() % zone_width, ' ');
        const auto* text = text_of(value);
        line += text ? std::string(*text) : number_text_of(value) + ' ';
    }
    return line + line_end;
}

std::string blanks(int count) { return padded("", count); }

std::string padded(std::string_view text, int width) {
    std::string result(text);
    // Without the `max`, a negative width would turn into a huge unsigned size.
    result.resize(std::max(width, 0), ' ');
    return result;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // `substr` would throw on `npos`, so a text of blanks alone returns here.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (character >= 'a' && character <= 'z') character += 'A' - 'a';
    }
    return result;
}

}  // namespace vorentis
