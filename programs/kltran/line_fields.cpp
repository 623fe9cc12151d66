#include "programs/kltran/line_fields.h"

#include <algorithm>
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

bool is_letter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

/// A letter or a comma between the digits of a number is a slip of the keys, as in 82O.60, 826,60 or 1E3, and would
/// give another number. Before or after them it is a station's "STA" or a unit, and is let go.
bool has_slip_inside(std::string_view text) {
    const auto first_digit = std::ranges::find_if(text, is_digit);
    const auto last_digit = std::ranges::find_if(text.rbegin(), text.rend(), is_digit).base();
    return first_digit < last_digit && std::any_of(first_digit, last_digit, [](char character) {
               return is_letter(character) || character == ',';
           });
}

/// Nothing when the text holds no number, two that would run together, or a slip inside one.
std::optional<double> lenient_number(std::string_view text) {
    if (has_slip_inside(text)) return std::nullopt;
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
        refuse_overflow(run, rest);
    }
    return true;
}

/// A field ends when it is full, or earlier at the delimiter that follows it.
void LineFields::cut_by_delimiters() {
    std::string_view rest = line_.text();
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        if (stands_among_blanks(run)) rest = without_padding(rest);
        texts_[run] = take_text(run, rest);
        refuse_overflow(run, rest);
    }
}

/// Between blanks a value may stand anywhere, and the blanks around it are not part of it.
bool LineFields::stands_among_blanks(std::size_t run) const {
    const bool after_blank = run > 0 && single_delimiter(run - 1) == ' ';
    const bool is_last = run + 1 == runs_.size();
    return runs_[run].is_field() && (single_delimiter(run + 1) == ' ' || (after_blank && is_last));
}

std::string_view LineFields::take_text(std::size_t run, std::string_view& rest) const {
    std::string_view text = rest.substr(0, runs_[run].width);
    if (const auto next = single_delimiter(run + 1)) text = text.substr(0, text.find(*next));
    rest.remove_prefix(text.size());
    return text;
}

/// Where the value of a field must end: at delimiters that cannot be taken for a digit of it, however many, or at
/// the end of the template. Fields that follow each other without a delimiter are parted by their columns alone.
bool LineFields::value_must_end_after(std::size_t run) const {
    if (run + 1 == runs_.size()) return true;
    const Run& next = runs_[run + 1];
    return !next.is_field() && !is_numeric(next.character);
}

/// A value that runs on past its field would be cut short without a word, and its overflow taken for a delimiter
/// or the next field, shifting every value after it. It runs on when the characters that follow the field's last
/// written one, up to a blank or the next delimiter, go on with a number: the 50 of 10+50, the E+02 of 8.1225E+02.
/// Letters alone there are a unit, and are let go.
void LineFields::refuse_overflow(std::size_t run, std::string_view rest) const {
    const std::string_view text = texts_[run];
    if (!runs_[run].is_field() || !value_must_end_after(run) || text.empty() || text.back() == ' ') return;
    const char delimiter = run + 1 < runs_.size() ? runs_[run + 1].character : ' ';
    const std::string_view following = rest.substr(0, rest.find_first_of(std::string{' ', delimiter}));
    if (!following.empty() && (is_numeric(following.front()) || std::ranges::any_of(following, is_digit)))
        line_.refuse("A VALUE IS WIDER THAN ITS FIELD IN THE FORMAT");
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
