#pragma once

#include <string>
#include <utility>

namespace vorentis {

/// Reads the contents of a text file value by value, or line by line. Lines end in CR LF, LF or CR, and an
/// end-of-file character (code 26) ends the text. Reading past the end is error 62; something else where
/// a number is wanted is error 5, so that a damaged file never yields a made-up zero.
class TextReader {
public:
    explicit TextReader(std::string contents);

    double number();
    /// A number rounded to a 16-bit integer (error 6 beyond that).
    int integer();
    /// A count or an index: error 9 outside `low..high`.
    int integer(int low, int high);
    /// A text in double quotes, or a bare one up to the next comma or line end, less its trailing blanks.
    std::string text();
    /// The rest of the line as it stands. A value that ends a line takes the line end with it.
    std::string line();

    /// No character is left: the test for a loop over lines.
    bool at_end() const { return position_ >= contents_.size(); }
    /// More than blanks and line ends is left: the test for a loop over values.
    bool has_value() const;
    /// Error 9 unless only blank lines are left: lines beyond what a file's counts describe mean that the counts
    /// or the lines are damaged, and reading on as if they agreed would drop a line unseen.
    void require_end() const;

private:
    void skip_to_value();
    void skip_separator();

    std::string contents_;
    std::size_t position_ = 0;
};

}  // namespace vorentis
