/*
 * Reads the control file's names and the list of section lines, and writes the sections' points
 * and the status texts as records. Input goes line by line through next_line(), and what cannot be
 * used ends the run with a Stop that carries its status. Output is built in a string from
 * right-aligned columns.
 */
#include "engine/klsect/interface_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "platform/error.h"
#include "platform/text_reader.h"
#include "platform/values.h"

namespace vorentis::klsect {
namespace {

constexpr std::size_t name_width = 16;

/// Takes the next line, which CR LF, LF or CR ends, whichever computer wrote the file. False at the end.
bool next_line(std::istream& file, std::string& line) {
    line.clear();
    for (int character = file.get(); character != std::char_traits<char>::eof(); character = file.get()) {
        if (character == '\n') return true;
        if (character == '\r') {
            if (file.peek() == '\n') file.get();
            return true;
        }
        line += static_cast<char>(character);
    }
    // A last line without an ending still counts; only an empty rest is the end.
    return !line.empty();
}

std::string read_name(std::istream& file) {
    std::string line;
    if (!next_line(file, line)) throw Stop{Status::bad_control_file};
    // Anything beyond 16 characters is ignored. An empty line gives an empty name, and only a
    // missing one stops the run.
    return trimmed(line.substr(0, name_width));
}

/// Gives a name, up to its first blank, an extension.
std::string ADDEXT(const std::string& name, const char* extension) {
    // "MAP 1" becomes "MAP.C1"; a name without a blank is kept whole.
    return name.substr(0, name.find(' ')) + extension;
}

/// A line of no length runs east: it can still find the ground at its one point.
SectionLine line_between(Position start, Position end) {
    const double east = end.east - start.east;
    const double north = end.north - start.north;
    const double length = std::hypot(east, north);
    return length > 0 ? SectionLine{start, east / length, north / length, length} : SectionLine{start};
}

void append_right_aligned(std::string& text, std::string_view value, std::size_t width) {
    // A value wider than its column is written in full and shifts the rest of the line.
    if (value.size() < width) text.append(width - value.size(), ' ');
    text += value;
}

/// Three decimals. A large run writes millions of these, which is too many for a mask.
void append_real(std::string& text, double value, std::size_t width) {
    // Infinity and NaN fail this test too. The limit keeps the thousandths within a 64-bit long
    // and the digits within the array.
    require(std::abs(value) < 1e15, Fault::overflow);
    const long thousandths = std::lround(std::abs(value) * 1000);
    std::array<char, 24> digits{'-'};
    char* end = std::to_chars(digits.data() + 1, digits.data() + 20, thousandths / 1000).ptr;
    // The added 1000 keeps the leading zeros, and the point then overwrites its 1: 12.05 gives
    // "12" and "1050", which becomes "12.050".
    std::to_chars(end, end + 4, 1000 + thousandths % 1000);
    *end = '.';
    // A value such as -0.0004 rounds to zero and is written without a minus.
    const bool negative = value < 0 && thousandths > 0;
    append_right_aligned(text, {digits.data() + (negative ? 0 : 1), end + 4}, width);
}

std::string header_line(int number, const Section& section) {
    std::string text = " ";
    for (const long count : {long{number}, std::ssize(section.points)}) {
        append_right_aligned(text, std::to_string(count), 3);
        text += "  ";
    }
    const Position start = section.line.start;
    const Position end = section.line.at(section.line.length);
    for (const double coordinate : {start.east, start.north, end.east, end.north}) {
        append_real(text, coordinate, 12);
        text += "  ";
    }
    return text + line_end;
}

}  // namespace

// Braces evaluate from left to right, so the names are taken in the order of the file's lines.
// Parentheses would not promise that.
ENGCTL read_control(std::istream& file) { return {ADDEXT(read_name(file), ".C1"), read_name(file), read_name(file)}; }

PROTAB PROFIN2(std::istream& file) {
    PROTAB sections;
    // The count is tested first, so no line is taken once the table is full. Blank lines do not
    // count towards the limit.
    for (std::string line; sections.size() < max_section_lines && next_line(file, line);) {
        TextReader reader(line);
        if (!reader.has_value()) continue;
        try {
            const Position start{reader.number(), reader.number()};
            const Position end{reader.number(), reader.number()};
            sections.push_back({line_between(start, end)});
        } catch (const Error&) {
            throw Stop{Status::bad_section_line};
        }
    }
    // next_line() reports a read error as an end, and without this test a list cut short would
    // pass for a whole one.
    if (file.bad()) throw Stop{Status::bad_section_line};
    return sections;
}

void RECAS2(std::ostream& file, int number, const Section& section) {
    std::string text = header_line(number, section);
    for (const GroundPoint& point : section.points) {
        // Points hold only their distance along the line, from which the coordinates are worked
        // out here.
        const Position position = section.line.at(point.station);
        text.append(8, ' ');
        append_real(text, position.east, 12);
        text += ' ';
        append_real(text, position.north, 12);
        text += ' ';
        append_real(text, point.elevation, 10);
        text += line_end;
    }
    file << text;
}

std::string status_record(Status status, const std::string& explanation) {
    return number_text(static_cast<int>(status)) + explanation + line_end;
}

std::string too_many_points_text(int section_number) {
    return masked(" >>>  PROFILE NR. #### HAS MORE THAN ####", section_number, max_section_points) + "POINTS";
}

}  // namespace vorentis::klsect
