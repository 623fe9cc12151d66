#include "programs/kltran/line_fields.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vorentis::kltran {
namespace {

bool is_digit(char character) { return character >= '0' && character <= '9'; }
bool is_numeric(char character) { return is_digit(character) || character == '.' || character == '-'; }

std::string field_name(char letter) {
    switch (letter) {
    case field::station: return "STATION";
    case field::easting: return "EASTING";
    case field::northing: return "NORTHING";
    case field::rod: return "ROD READING";
    case field::elevation: return "ELEVATION";
    case field::instrument_height: return "INSTRUMENT HEIGHT";
    default: return "OFFSET";
    }
}

/// Nothing when the text holds no number, or two that would run together.
std::optional<double> lenient_number(std::string_view text) {
    std::string kept;
    bool gap_after_digit = false;
    for (const char character : text) {
        if (gap_after_digit && is_digit(character)) return std::nullopt;
        gap_after_digit = character == ' ' && !kept.empty() && is_digit(kept.back());
        if (is_numeric(character)) kept += character;
    }
    return whole_text_number(kept);
}

}  // namespace

LineFields::LineFields(std::string_view layout, const InputLines& line)
    : line_(line), runs_(FMTRUNS(layout)), texts_(runs_.size()) {}

void LineFields::cut() {
    if (!cut_by_columns()) cut_by_delimiters();
}

std::optional<char> LineFields::single_delimiter(std::size_t run) const {
    if (run >= runs_.size() || runs_[run].is_field() || runs_[run].width > 1) return std::nullopt;
    return runs_[run].character;
}

/// Succeeds when the line's delimiters stand in the template's columns, and none stands inside a value.
bool LineFields::cut_by_columns() {
    std::string_view rest = line_.text();
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        const std::string_view text = rest.substr(0, runs_[run].width);
        rest.remove_prefix(text.size());
        texts_[run] = text;

        if (single_delimiter(run) && !text.empty() && text.front() != runs_[run].character) return false;
        const auto next = single_delimiter(run + 1);
        const bool may_hold_next = next == ' ' && runs_[run].character == field::descriptor && !rest.empty();
        if (next && !may_hold_next && without_padding(text).find(*next) != std::string_view::npos) return false;
    }
    return true;
}

/// A field ends when it is full, or earlier at the delimiter that follows it.
void LineFields::cut_by_delimiters() {
    std::string_view rest = line_.text();
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        const auto next = single_delimiter(run + 1);
        const bool after_blank = run > 0 && single_delimiter(run - 1) == ' ';
        if (runs_[run].is_field() && (next == ' ' || (after_blank && run + 1 == runs_.size())))
            rest = without_padding(rest);

        std::string_view text = rest.substr(0, runs_[run].width);
        if (next) text = text.substr(0, text.find(*next));
        rest.remove_prefix(text.size());
        texts_[run] = text;

        // The overflow would be taken for the delimiter and the next field, and shift every value after it.
        const bool overflows = !text.empty() && !rest.empty() && is_numeric(text.back()) && is_numeric(rest.front());
        if (runs_[run].is_field() && overflows && next && *next != ' ' && std::ispunct(*next & 0x7f) != 0)
            line_.refuse("A VALUE IS WIDER THAN ITS FIELD IN THE FORMAT");
    }
}

int LineFields::count(char letter) const {
    return static_cast<int>(std::ranges::count(runs_, letter, &Run::character));
}

std::string_view LineFields::raw_text(char letter, int nth) const {
    for (std::size_t run = 0; run < runs_.size(); ++run)
        if (runs_[run].character == letter && nth-- == 0) return texts_[run];
    return {};
}

std::optional<double> LineFields::number(char letter, int nth) const {
    const std::string_view digits = text(letter, nth);
    if (digits.empty()) return std::nullopt;
    const auto value = lenient_number(digits);
    if (!value) line_.refuse("THE " + field_name(letter) + " CANNOT BE READ");
    return value;
}

double LineFields::needed(char letter, int nth) const {
    const auto value = number(letter, nth);
    if (!value) line_.refuse("THE " + field_name(letter) + " IS MISSING");
    return *value;
}

bool opens_with(std::string_view descriptor, char letter) {
    return descriptor.size() > 1 && descriptor[0] == letter && (is_digit(descriptor[1]) || descriptor[1] == ' ');
}

double descriptor_station(std::string_view descriptor, const InputLines& line) {
    const std::string_view rest = without_padding(descriptor.substr(1));
    const auto end = std::ranges::find_if(rest, [](char c) { return !is_numeric(c) && c != '+'; });
    const auto station = lenient_number(rest.substr(0, end - rest.begin()));
    if (!station) line.refuse("THE DESCRIPTOR HOLDS NO STATION");
    return *station;
}

}  // namespace vorentis::kltran
