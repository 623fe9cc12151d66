/*
 * Walks one position through a text held in memory. Reading a value skips white space before it,
 * takes its characters, then takes one separator after it, so that values and whole lines can be
 * read in turn. The searches give `npos` when they find nothing, and `std::min` turns that into
 * the end of the contents.
 */
#include "platform/text_reader.h"

#include <algorithm>

#include "platform/decimal.h"
#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

constexpr char end_of_file = 26;
constexpr std::string_view white_space = " \t\r\n";
constexpr std::string_view value_ends = ", \t\r\n";

}  // namespace

TextReader::TextReader(std::string contents) : contents_(std::move(contents)) {
    contents_.resize(std::min(contents_.find(end_of_file), contents_.size()));
}

bool TextReader::has_value() const { return contents_.find_first_not_of(white_space, position_) != std::string::npos; }

void TextReader::require_end() const { require(!has_value()); }

void TextReader::skip_to_value() {
    position_ = std::min(contents_.find_first_not_of(white_space, position_), contents_.size());
    require(!at_end(), Fault::input_past_end);
}

void TextReader::skip_separator() {
    position_ = std::min(contents_.find_first_not_of(" \t", position_), contents_.size());
    const auto skip = [this](char character) {
        const bool there = !at_end() && contents_[position_] == character;
        if (there) ++position_;
        return there;
    };
    // After a comma the line end stays, and the next value skips it as white space.
    if (skip(',')) return;
    // Each half is optional, which covers CR LF, CR and LF. No more than one line end goes, so a
    // blank line after a value is still there for `line`.
    skip('\r');
    skip('\n');
}

double TextReader::number() {
    skip_to_value();
    const ScannedNumber scanned = scan_number(std::string_view(contents_).substr(position_));
    position_ += scanned.length;
    const bool ends_cleanly = at_end() || value_ends.find(contents_[position_]) != std::string_view::npos;
    require(scanned.length > 0 && ends_cleanly, Fault::illegal_function_call);
    skip_separator();
    return scanned.value;
}

int TextReader::integer() { return round_to_integer(number()); }

int TextReader::integer(int low, int high) {
    // Rounding comes before the range check: with a low of 1, 0.6 passes as 1 and 0.4 is refused
    // as 0.
    const int value = integer();
    require(value >= low && value <= high);
    return value;
}

std::string TextReader::text() {
    skip_to_value();
    const auto take_until = [this](std::string_view ends) {
        const std::size_t start = position_;
        position_ = std::min(contents_.find_first_of(ends, start), contents_.size());
        return contents_.substr(start, position_ - start);
    };
    std::string value;
    if (contents_[position_] == '"') {
        ++position_;
        value = take_until("\"");
        // Drops the closing quote and whatever stands between it and the separator: `"AB" x,5`
        // gives AB, then 5.
        take_until(",\r\n");
    } else {
        value = trimmed(take_until(",\r\n"));
    }
    skip_separator();
    return value;
}

std::string TextReader::line() {
    require(!at_end(), Fault::input_past_end);
    // Files come from DOS, from Unix and from old Macintoshes: CR LF, LF and CR all end a line.
    const std::size_t end = std::min(contents_.find_first_of("\r\n", position_), contents_.size());
    std::string text = contents_.substr(position_, end - position_);
    // A last line without a line end leaves the position one past the size, so `at_end` has to
    // compare with `>=`.
    position_ = contents_.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    return text;
}

}  // namespace vorentis
