/*
 * Converts cross-sections to and from text whose values stand in fixed columns. Two formats hold
 * hundredths as bare digits: their writers gather points into lines through `Cards`, and their
 * readers pick the digits out with `columns` and pass shots to a `SectionCollector`. The third
 * format has a writer here, which prints decimal points. The column numbers in a reader must match
 * the widths that its writer adds up, so the two have to be changed together.
 */
#include "programs/kltran/card_formats.h"

#include <algorithm>
#include <cmath>

#include "lib/project/project.h"
#include "platform/values.h"
#include "programs/kltran/input_text.h"

namespace vorentis::kltran {
namespace {

/// QVT and OMBRELL hold the integer part of a value in hundredths, without point or sign.
double hundredths(double value) { return whole_units(value, 0.01); }

/// Lays one section out in lines of digits.
class Cards {
public:
    Cards(double station, int points_per_line) : station_(station), points_per_line_(points_per_line) {}

    [[noreturn]] void refuse(std::string_view reason) const { throw Untranslatable::at_station(station_, reason); }

    // Pads with zeros on the left: 1234 in seven columns gives 0001234. The upper check also
    // protects the padding, whose length would fall below zero for a longer number. Four columns
    // take 9999 and refuse 10000.
    std::string digits(double whole, int width, const std::string& what) const {
        if (whole < 0) refuse("THE FORMAT CANNOT HOLD A NEGATIVE " + what);
        if (whole >= std::pow(10, width)) refuse("THE " + what + " HAS TOO MANY DIGITS FOR THE FORMAT");
        const std::string text = std::to_string(static_cast<long>(whole));
        return std::string(width - text.size(), '0') + text;
    }

    /// Starts a line unless the present one has room and the same head, which the line's number interrupts.
    void add(const std::string& before_number, int number_width, const std::string& after_number,
             const std::string& point) {
        if (lines_ == 0 || on_line_ == points_per_line_ || head_ != before_number + after_number) {
            if (lines_ > 0) text_ += line_end;
            const std::string number = digits(++lines_, 3, "LINE NUMBER");
            text_ += before_number + number.substr(number.size() - number_width) + after_number;
            head_ = before_number + after_number;
            on_line_ = 0;
        }
        text_ += point;
        ++on_line_;
    }

    // `add` puts line ends between lines, so the last line gets its own here.
    std::string text() const { return lines_ > 0 ? text_ + line_end : text_; }

private:
    double station_;
    int points_per_line_;
    int lines_ = 0;
    int on_line_ = 0;
    std::string head_;
    std::string text_;
};

/// The number in some columns of the line, counted from 1. Blank columns are 0.
double columns(const InputLines& line, std::size_t first, std::size_t width) {
    // A field must be there in full: seven columns from column 20 need 26 characters. This also
    // refuses a last point that is cut off.
    if (line.text().size() < first + width - 1) line.refuse("THE LINE IS CUT SHORT");
    const std::string_view text = without_padding(line.text().substr(first - 1, width));
    const auto value = text.empty() ? 0 : whole_text_number(text);
    if (!value) line.refuse("NO NUMBER AT COLUMN " + std::to_string(first));
    return *value;
}

/// Two decimals, cut rather than rounded, and right-aligned.
std::string arndt_number(double value, int width, double station) {
    std::string text = fixed_text(value, 7);
    // Seven decimals are formatted and five dropped, so 12.3456 gives 12.34. Rounding at the
    // seventh first keeps 0.29, which is stored as slightly less, from becoming 0.28.
    text.resize(text.size() - 5);
    if (text == "-0.00") text = "0.00";
    // The zero before the point goes, so 0.5 is written .50 and -0.5 is written -.50.
    if (text != "0.00" && std::abs(value) < 1) text.erase(text.find('0'), 1);
    if (std::ssize(text) > width)
        throw Untranslatable::at_station(station, "A VALUE HAS TOO MANY DIGITS FOR THE FORMAT");
    return blanks(width - static_cast<int>(text.size())) + text;
}

}  // namespace

std::string qvt_text(const ShotSection& section, bool original) {
    constexpr double band_height = 100;
    // The head takes 26 columns and a point nine, so six points fill 80.
    Cards cards(section.station, 6);
    for (const Shot& shot : section.shots) {
        // An elevation has only four digits, so it is measured up from the foot of its band of 100.
        const bool by_rod = hundredths(shot.height) > 0;
        // An elevation of 1234.56 gives a level of 1200 and a value of 3456. With an instrument
        // height, the value is the rod reading down from it, and a shot above the instrument is
        // refused as negative.
        const double level = by_rod ? shot.height : std::floor(shot.elevation / band_height) * band_height;
        const int code = (original ? 1 : 4) + (by_rod ? 0 : 1);

        const std::string station = cards.digits(hundredths(section.station), 8, "STATION");
        const std::string datum = cards.digits(hundredths(level), 7, by_rod ? "INSTRUMENT HEIGHT" : "ELEVATION");
        const double above_level = hundredths(by_rod ? level - shot.elevation : shot.elevation - level);
        const std::string value = cards.digits(above_level, 4, "ROD READING");
        // Side and level are part of the head, so a change of either starts a new line. An offset
        // of 0 counts as right.
        cards.add(cards.digits(code, 8, "CODE") + '0' + station, 1, (shot.offset < 0 ? 'L' : 'R') + datum,
                  value + cards.digits(hundredths(std::abs(shot.offset)), 5, "OFFSET"));
    }
    return cards.text();
}

ShotSections read_qvt(std::string_view contents) {
    SectionCollector sections(max_sections);
    for (InputLines line(contents); line.next_record();) {
        const double code = columns(line, 8, 1);
        if (code == 3 || code == 6) continue;
        if (code < 1 || code > 6) line.refuse("THE CODE IN COLUMN 8 IS NOT 1 TO 6");
        const bool by_rod = code == 1 || code == 4;
        const double level = columns(line, 20, 7);
        // Reading the level first has proved that the line reaches column 26, so this index is
        // within it.
        const double side = line.text()[18] == 'L' ? -1 : 1;

        for (std::size_t column = 27; column <= line.text().size(); column += 9) {
            // Inside the loop, so a line with a head but no points opens no section.
            sections.move_to(line.number(), columns(line, 10, 8) / 100);
            const double value = columns(line, column, 4);
            const double offset = side * columns(line, column + 4, 5) / 100;
            // A level of 120000 and a value of 3456 give 1234.56. By rod, 10500 and 350 give
            // 101.50.
            sections.add(line.number(), by_rod ? Shot{offset, level / 100, (level - value) / 100}
                                               : Shot{offset, 0, (level + value) / 100});
        }
    }
    return sections.take();
}

std::string ombrell_text(const ShotSection& section) {
    // The head takes 24 columns and a point 14, so four points fill 80.
    Cards cards(section.station, 4);
    bool passed_centre = false;
    for (const Shot& shot : section.shots) {
        // Offsets have no sign: only the shot on the centre line tells the right side from the left.
        const double offset = hundredths(shot.offset);
        passed_centre = passed_centre || offset == 0;
        // Offsets of -12, 0 and 8 pass, while -12 and 8 are refused. A section wholly on the left
        // needs no centre point.
        if (offset > 0 && !passed_centre) cards.refuse("THE FORMAT NEEDS A POINT ON THE CENTERLINE");

        const double height = hundredths(shot.height);
        const std::string station = cards.digits(hundredths(section.station), 9, "STATION");
        const std::string head = "0000000" + station + cards.digits(height, 6, "INSTRUMENT HEIGHT");
        // A height of 0 marks the value as an elevation, and `read_ombrell` makes the same choice.
        const std::string value = height == 0
                                      ? cards.digits(hundredths(shot.elevation), 6, "ELEVATION")
                                      : cards.digits(hundredths(shot.height - shot.elevation), 6, "ROD READING");
        cards.add(head, 2, "", value + cards.digits(std::abs(offset), 6, "OFFSET") + "00");
    }
    return cards.text();
}

ShotSections read_ombrell(std::string_view contents) {
    SectionCollector sections(max_sections);
    double side = -1;
    for (InputLines line(contents); line.next_record();) {
        const double station = columns(line, 8, 9) / 100;
        const double height = columns(line, 17, 6);
        for (std::size_t column = 25; column <= line.text().size(); column += 14) {
            // Must come before `move_to`, after which the section would be at this station in any
            // case. The side carries over to further lines of the same station.
            if (!sections.is_at(station)) side = -1;
            sections.move_to(line.number(), station);
            const double value = columns(line, column, 6);
            const double distance = std::abs(columns(line, column + 6, 6));
            // Distances of 1200, 0 and 800 are read as -12, 0 and 8.
            if (distance == 0) side = 1;
            sections.add(line.number(),
                         {side * distance / 100, height / 100, (height == 0 ? value : height - value) / 100});
        }
    }
    return sections.take();
}

std::string arndt_text(const ShotSection& section) {
    constexpr std::size_t points_per_line = 5;
    std::string text;
    for (std::size_t first = 0; first < section.shots.size(); first += points_per_line) {
        const std::size_t count = std::min(points_per_line, section.shots.size() - first);
        // The station and the count are repeated on each line, so 12 points give lines of 5, 5 and
        // 2.
        text += arndt_number(section.station, 13, section.station) + ' ' + number_text(count);
        for (std::size_t index = first; index < first + count; ++index) {
            text += arndt_number(section.shots[index].offset, 8, section.station);
            text += arndt_number(section.shots[index].elevation, 8, section.station);
        }
        text += line_end;
    }
    return text;
}

}  // namespace vorentis::kltran
