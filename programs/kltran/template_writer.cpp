/*
 * Turns sections into lines of text by following a template, split beforehand into runs of one
 * character. `text` walks through the points, `line_from` fills the runs of one line, and
 * `field_text` finds the value and the width of a field. One line can hold several points, so both
 * `text` and `line_from` advance the same point index. The next point number is carried over from
 * section to section, which means that sections must be passed in file order, once each.
 */
#include "programs/kltran/template_writer.h"

#include <algorithm>
#include <cmath>

#include "platform/values.h"

namespace vorentis::kltran {
namespace {

constexpr int widest_number = 16;

// A number wider than `width` is not cut; the callers notice it by its length.
std::string whole_number(double value, int width) {
    const std::string text = fixed_text(value, 0);
    return blanks(width - static_cast<int>(text.size())) + text;
}

/// A second field with one of these letters belongs to the next point.
bool describes_point(char letter) { return has_field("NELORI", letter); }

}  // namespace

// Starts with as many decimals as the width seems to allow and drops one at a time until the text
// fits. 812.35 in 8 columns becomes "812.3500"; 9.996 in 4 columns would round to "10.00", one too
// long, and becomes "10.0".
std::string number_in_width(double value, int width) {
    const bool fraction = value != 0 && std::abs(value) < 1;
    const int whole_digits = fraction ? 0 : static_cast<int>(fixed_text(std::trunc(value), 0).size());
    // Rounding may carry into one more digit before the point, which then takes the place of a decimal.
    for (int decimals = width - whole_digits - 1; decimals > 0; --decimals) {
        std::string text = fixed_text(value, decimals);
        const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
        // A fraction gives up its leading zero for another decimal: 0.5 in 4 columns is ".500",
        // and -0.5 is "-.50". The test for '0' is needed because 0.9996 rounds to "1.000", whose
        // first digit must stay.
        if (fraction && text[first_digit] == '0') text.erase(first_digit, 1);
        if (std::ssize(text) <= width) return blanks(width - static_cast<int>(text.size())) + text;
    }
    // Reached when there is no column for a decimal, for instance 812.35 in 3 columns, which gives
    // "812".
    return whole_number(value, width);
}

TemplateWriter::TemplateWriter(const Format& format, const TemplateOptions& options)
    : format_(format), options_(options), runs_(FMTRUNS(format.layout)), first_number_(options.first_point_number) {}

std::string TemplateWriter::text(const ShotSection& section, const StationPosition& position) {
    std::string lines;
    for (Point point{section, position, 0}; point.index < section.shots.size(); ++point.index)
        lines += line_from(point) + line_end;
    // Raised only after the last line, because `field_text` adds the index within the section to
    // this number. A section without shots uses up no numbers.
    first_number_ += static_cast<int>(section.shots.size());
    return lines;
}

/// Leaves `point` at the last point of the line.
std::string TemplateWriter::line_from(Point& point) const {
    std::string line;
    std::string used;
    for (const Run& run : runs_) {
        // A letter met again means that the next point starts here. With "OOO,LLL,OOO,LLL" the
        // second O run moves on to the next point. Station, descriptor and point number may repeat
        // without doing so.
        if (describes_point(run.character) && has_field(used, run.character)) {
            // With no point to follow, the line ends early, and the delimiters before this field
            // have already been written.
            if (!next_joins_line(point)) break;
            ++point.index;
            used.clear();
        }
        used += run.character;
        line += run.is_field() ? field_text(run, point) : std::string(run.width, run.character);
    }
    return line;
}

/// Rod readings that share one instrument height field must share the height.
bool TemplateWriter::next_joins_line(const Point& point) const {
    if (point.index + 1 == point.section.shots.size()) return false;
    const auto heights = std::ranges::count(runs_, field::instrument_height, &Run::character);
    const bool shared = heights > 0 && heights < std::ranges::count(runs_, field::rod, &Run::character);
    return !shared || point.section.shots[point.index + 1].height == point.shot().height;
}

std::optional<double> TemplateWriter::written_station(double station) const {
    const auto run = std::ranges::find(runs_, field::station, &Run::character);
    if (run == runs_.end()) return std::nullopt;
    // Goes through the same text as the file, so the result carries the field's rounding: with a
    // factor of 1, 1234.567 in 6 columns is written "1234.6" and comes back as 1234.6.
    const std::string text = number_for(*run, station * format_.station_factor());
    if (std::ssize(text) > std::min(run->width, widest_number)) return std::nullopt;
    return leading_number(trimmed(text)) / format_.station_factor();
}

std::string TemplateWriter::number_for(const Run& run, double value) const {
    const int width = std::min(run.width, widest_number);
    const bool decimal_station = run.character == field::station && format_.station_factor() == 1;
    // In tenths, numbers are written whole, except for a station whose factor is 1, which keeps
    // its decimals.
    return format_.in_tenths() && !decimal_station ? whole_number(value, width) : number_in_width(value, width);
}

std::string TemplateWriter::field_text(const Run& run, const Point& point) const {
    if (run.character == field::descriptor) return descriptor(run.width, point);
    // Numbers use at most the first 16 columns of a wider field, and `padded` fills the rest.
    // Descriptors have returned before this limit applies.
    const int width = std::min(run.width, widest_number);
    const std::string text = run.character == field::point_number ? std::to_string(first_number_ + point.index)
                                                                  : number_for(run, value(run.character, point));
    // A number that is too long stops the translation, since a shortened one would read as a
    // different value.
    if (std::ssize(text) > width)
        throw Untranslatable::at_station(point.section.station,
                                         trimmed(text) + " DOES NOT FIT THE FIELD " + run.character);
    return padded(text, run.width);
}

double TemplateWriter::value(char letter, const Point& point) const {
    const Shot& shot = point.shot();
    switch (letter) {
    case field::northing: return point.position.at_offset(shot.offset).north;
    case field::easting: return point.position.at_offset(shot.offset).east;
    case field::elevation: return shot.elevation * format_.length_factor();
    case field::offset: return shot.offset * format_.length_factor();
    case field::instrument_height: return shot.height;
    case field::rod: {
        // Next to offsets, a rod reading without an instrument height is read as the elevation itself.
        const bool stands_for_elevation = shot.height == 0 && has_field(format_.layout, field::offset) &&
                                          !has_field(format_.layout, field::elevation);
        // The reading is the height less the elevation: 105.2 - 101.35 gives 3.85, and `as_typed`
        // removes the binary remainder of the subtraction.
        return stands_for_elevation ? shot.elevation : as_typed(shot.height - shot.elevation);
    }
    // Serves the station; `field_text` handles descriptors and point numbers before it asks for a
    // value.
    default: return point.section.station * format_.station_factor();
    }
}

std::string TemplateWriter::descriptor(int width, const Point& point) const {
    std::string label;
    // The order decides when tests overlap: a section's only point is named left, and an end point
    // at offset 0 keeps its catch point label.
    if (point.index == 0)
        label = "CP LEFT ";
    else if (point.index + 1 == point.section.shots.size())
        label = "CP RIGHT";
    else if (point.shot().offset == 0)
        label = "CL      ";
    if (label.empty() || !options_.earthwork_surface) return blanks(width);

    // Where the station has no room, the label goes alone.
    const std::string station =
        fixed_text(value(field::station, point), options_.DECIMALS) + (options_.DECIMALS > 0 ? "" : ".");
    // Label and station go to opposite ends of the field: a width of 20 with the station "1234.50"
    // leaves 20 - 8 - 7 = 5 blanks. A width of 12 gives -3, so only the label is written.
    const int spare = width - static_cast<int>(label.size() + station.size());
    return spare >= 0 ? label + blanks(spare) + station : padded(label, width);
}

}  // namespace vorentis::kltran
