/*
 * Cuts a file's text into lines and, on top of these, into single numbers. InputLines skips blank
 * lines but still counts them, so a refusal names the line as an editor would number it.
 * InputValues draws a further line from it whenever the current one is used up, so a list of
 * numbers may run over several lines. Both work on views, so the contents must outlive them.
 */
#include "programs/kltran/input_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "lib/project/project.h"
#include "programs/kltran/format_template.h"

namespace vorentis::kltran {
namespace {

constexpr char end_of_file = 26;

bool is_blank(char character) { return character == ' ' || character == '\t'; }

}  // namespace

std::string_view without_padding(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> whole_text_number(std::string_view text) {
    text = without_padding(text);
    // from_chars accepts neither a leading plus nor a D exponent, so both are dealt with first:
    // "+1.5D3" is read as 1500.
    if (text.starts_with('+')) text.remove_prefix(1);
    // An 8-byte real is written with "D" before its exponent.
    std::string digits(text);
    std::ranges::replace(digits, 'D', 'E');

    double value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // Text left over after the number makes it unreadable, as in "12X". The finite test is needed
    // because from_chars also accepts "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

InputLines::InputLines(std::string_view contents) : rest_(contents.substr(0, contents.find(end_of_file))) {}

bool InputLines::next() {
    while (!rest_.empty()) {
        // CR LF, LF and CR all end a line, whichever computer wrote the file.
        const auto line_end = std::ranges::find_if(rest_, [](char c) { return c == '\r' || c == '\n'; });
        const auto end = static_cast<std::size_t>(line_end - rest_.begin());
        line_ = rest_.substr(0, end);
        // CR LF is taken as one line end, or it would count as two lines. The minimum covers a
        // last line with no line end, where nothing is left to remove beyond the text.
        rest_.remove_prefix(rest_.substr(end, 2) == "\r\n" ? end + 2 : std::min(end + 1, rest_.size()));
        ++lines_passed_;
        while (!line_.empty() && is_blank(line_.back())) line_.remove_suffix(1);
        if (line_.empty()) continue;

        // Set before the check below, so that the refusal names this line and not the previous
        // one.
        number_ = lines_passed_;
        if (line_.find('\0') != std::string_view::npos) refuse("THIS IS NOT A TEXT FILE");
        return true;
    }
    return false;
}

bool InputLines::next_record() {
    if (!next()) return false;
    if (line_.size() > template_length) refuse("THE LINE IS LONGER THAN 254 CHARACTERS");
    return true;
}

void InputValues::skip_blanks() { rest_ = without_padding(rest_); }

bool InputValues::has_value() {
    skip_blanks();
    if (rest_.empty() && lines_.next()) rest_ = without_padding(lines_.text());
    return !rest_.empty();
}

double InputValues::number() {
    if (!has_value()) lines_.refuse("THE FILE ENDS INSIDE A CROSS-SECTION");
    const std::size_t length =
        std::ranges::find_if(rest_, [](char c) { return c == ',' || is_blank(c); }) - rest_.begin();
    const auto value = whole_text_number(rest_.substr(0, length));
    if (!value) lines_.refuse("A NUMBER IS MISSING OR CANNOT BE READ");
    rest_.remove_prefix(length);
    skip_blanks();
    // One comma at most goes with each number. In "1,,2" the second call therefore finds an empty
    // text before the next comma and refuses it, instead of passing over the gap.
    if (rest_.starts_with(',')) rest_.remove_prefix(1);
    return *value;
}

int InputValues::count() {
    const double value = number();
    // The limits are tested on the double, so the conversion to int below cannot overflow.
    if (value > max_MNOP) lines_.refuse("MORE THAN 999 POINTS ON A CROSS-SECTION");
    if (value < 0 || value != std::floor(value)) lines_.refuse("THE NUMBER OF POINTS CANNOT BE READ");
    return static_cast<int>(value);
}

}  // namespace vorentis::kltran
