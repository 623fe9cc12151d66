#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "programs/kltran/format_template.h"
#include "programs/kltran/input_text.h"

namespace vorentis::kltran {

/// Cuts the lines of a file into the fields of a template. Where a letter occurs in several fields, as on a line
/// with several points, `nth` counts them from 0.
class LineFields {
public:
    LineFields(std::string_view layout, const InputLines& line);

    /// Cuts the line at which the input stands now.
    void cut();

    /// The number of fields with this letter in the template.
    int count(char letter) const;
    /// Whether the line is long enough to have the field at all.
    bool reaches(char letter, int nth = 0) const { return !raw_text(letter, nth).empty(); }
    std::string_view text(char letter, int nth = 0) const { return without_padding(raw_text(letter, nth)); }
    /// Only digits, "." and "-" count, so that 12+50 is a station. Nothing for a blank field.
    std::optional<double> number(char letter, int nth = 0) const;
    /// The same for a field that must not be blank.
    double needed(char letter, int nth = 0) const;

private:
    std::string_view raw_text(char letter, int nth) const;
    std::optional<char> single_delimiter(std::size_t run) const;
    bool cut_by_columns();
    void cut_by_delimiters();
    bool stands_among_blanks(std::size_t run) const;
    std::string_view take_text(std::size_t run, std::string_view& rest) const;
    bool value_must_end_after(std::size_t run) const;
    void refuse_overflow(std::size_t run, std::string_view rest) const;

    const InputLines& line_;
    std::vector<Run> runs_;
    std::vector<std::string_view> texts_;
};

/// Whether a descriptor is this letter followed by a digit or a blank, as one that opens a section is.
bool opens_with(std::string_view descriptor, char letter);
/// The station that follows the first letter of such a descriptor.
double descriptor_station(std::string_view descriptor, const InputLines& line);

}  // namespace vorentis::kltran
