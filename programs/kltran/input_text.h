#pragma once

// Reading other people's files: by lines or by values, always knowing the line for a message.

#include <optional>
#include <string_view>

#include "programs/kltran/shots.h"

namespace vorentis::kltran {

/// The text without blanks at either end.
std::string_view without_padding(std::string_view text);

/// The number that is the whole of a text, apart from blanks around it.
std::optional<double> whole_text_number(std::string_view text);

/// The lines that are not blank, less their trailing blanks. They end in CR LF, LF or CR, and the file at code 26.
class InputLines {
public:
    explicit InputLines(std::string_view contents);

    /// Moves on to the next line; false at the end of the file.
    bool next();
    /// The same for a format of columns, which cannot have more than a template has positions.
    bool next_record();

    std::string_view text() const { return line_; }
    int number() const { return number_; }
    [[noreturn]] void refuse(std::string_view reason) const { throw Untranslatable::at_line(number_, reason); }

private:
    std::string_view rest_;
    std::string_view line_;
    int number_ = 0;
    int lines_passed_ = 0;
};

/// The numbers of a file, parted by commas, blanks or line ends.
class InputValues {
public:
    explicit InputValues(std::string_view contents) : lines_(contents) {}

    bool has_value();
    double number();
    /// A number of points.
    int count();
    int line() const { return lines_.number(); }

private:
    void skip_blanks();

    InputLines lines_;
    std::string_view rest_;
};

}  // namespace vorentis::kltran
