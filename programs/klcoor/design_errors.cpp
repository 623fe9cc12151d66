/*
 * Turns a station's error marks into its line of the error list.
 */
#include "programs/klcoor/design_errors.h"

#include "platform/values.h"

namespace vorentis::klcoor {

std::string DESERRS::text() const {
    std::string text;
    for (std::size_t i = 0; i < marks_.size(); ++i) text += marks_[i] ? 'X' : ' ';
    return text;
}

std::string NESLINE(const std::string& STAFMT, double station, const DESERRS& errors) {
    const std::string marks = errors.text();
    std::string line = masked(STAFMT, station);
    // Each pass takes a left and a right mark, so ten marks give five groups of twelve characters.
    for (std::size_t i = 0; i < marks.size(); i += 2) line += blanks(6) + marks[i] + blanks(4) + marks[i + 1];
    return line;
}

}  // namespace vorentis::klcoor
