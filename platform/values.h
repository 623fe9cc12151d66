#pragma once

// The forms in which numbers and texts stand on the screen, on paper and in text files.
// A NaN or an infinity has no form: every function here refuses it with error 6.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vorentis {

inline constexpr const char* line_end = "\r\n";

/// Nearest 16-bit integer, halves to the even neighbour; error 6 outside -32768..32767.
int round_to_integer(double value);

/// The value as a 4-byte real; error 6 when it does not fit.
float to_single(double value);

/// The number that a text starts with, after any blanks; 0 when there is none.
double leading_number(std::string_view text);

/// Sign position (a blank or "-") and digits: " 7", " .5", "-12.25". A float shows 7 digits, a double 16.
std::string number_text(long value);
std::string number_text(float value);
std::string number_text(double value);
std::string number_text(std::integral auto value) { return number_text(static_cast<long>(value)); }

/// The value rounded to so many decimals, with no padding and never an exponent: "0.50", "-12.250".
std::string fixed_text(double value, int decimals);

/// One item of a mask or of a line. A float keeps its type, because it is written with fewer digits.
class Value {
public:
    Value(std::integral auto number) : held(static_cast<long>(number)) {}
    Value(float number) : held(number) {}
    Value(double number) : held(number) {}
    Value(const char* text) : held(std::string_view(text)) {}
    Value(std::string_view text) : held(text) {}
    Value(const std::string& text) : held(std::string_view(text)) {}

    std::variant<long, float, double, std::string_view> held;
};

std::string masked_values(std::string_view mask, std::initializer_list<Value> values);
std::string written_values(std::initializer_list<Value> values);
std::string zoned_values(std::initializer_list<Value> values);

/// Fills a mask: "###.##" takes a number, "\  \" a text, and "_" makes the next character an ordinary one.
/// Halves round away from zero, and a number too wide for its field is shown whole after a "%".
std::string masked(std::string_view mask, const auto&... values) { return masked_values(mask, {Value(values)...}); }

/// A line in the written form, line end included: `12.5,"TEXT",-3`.
std::string written_line(const auto&... values) { return written_values({Value(values)...}); }

/// A line in the print form, line end included, each item starting at the next 14-column print zone.
std::string zoned_line(const auto&... values) { return zoned_values({Value(values)...}); }

/// So many blanks; none for a negative count.
std::string blanks(int count);
/// The text cut, or filled with blanks on the right, to exactly this width.
std::string padded(std::string_view text, int width);
std::string trimmed(std::string_view text);
std::string upper_case(std::string_view text);

}  // namespace vorentis
