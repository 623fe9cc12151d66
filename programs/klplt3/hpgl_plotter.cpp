/*
 * Turns the sheets of a plot into HP-GL commands. Each sheet resets the plotter and asks for its
 * origin; each column then sets a user scale in thousandths of a sheet unit, after which labels
 * and strokes are given in section coordinates and the plotter does the conversion. Commands
 * collect in a buffer, and transmit holds back after each block until the plotter has room for
 * another. A column therefore has to be begun before anything is placed in it.
 */
#include "programs/klplt3/hpgl_plotter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/plain_number.h"

namespace vorentis::klplt3 {
namespace {

constexpr int unit = 1000;
// The plotter's own units, in which origins, column advances and windows are given; drawing inside
// a column uses the user scale instead.
constexpr int plotter_units_per_inch = 1016;
/// How far each character moves the pen on, in user units.
constexpr int letter_pitch = 90;
// Letter sizes are in centimetres, as SI takes them, and do not follow the user scale.
constexpr double letter_width = 0.3;
constexpr double letter_height = 0.38;

/// A plotter that reports a full buffer is alive: it may be on a long line, or stopped for a change of pen.
constexpr std::chrono::minutes longest_busy_time{5};

/// One of the plotter's own patterns, and its length in hundredths of a sheet unit.
struct Pattern {
    int number;
    int length;
};
// Line type '1' takes the first entry and '9' the last.
constexpr std::array<Pattern, 9> patterns{
    {{2, 4}, {2, 8}, {3, 8}, {2, 16}, {3, 16}, {3, 32}, {4, 32}, {6, 32}, {5, 32}}};

std::string pair_text(BedPoint point) { return plain_number(point.x) + "," + plain_number(point.y); }

// The control character ends the label; without it the plotter would letter the commands that
// follow.
std::string lettering(const std::string& text) { return "LB" + text + "\x03"; }

/// The answer to "OA" is x, y and the state of the pen.
std::optional<BedPoint> position_in(const std::string& answer) {
    if (std::ranges::count(answer, ',') != 2) return std::nullopt;
    return BedPoint{leading_number(answer), leading_number(answer.substr(answer.find(',') + 1))};
}

}  // namespace

HPGLOUT::HPGLOUT(PlotterLink& link)
    : link_(link), buffer_([this](const std::string& commands) { transmit(commands); }) {}

void HPGLOUT::begin_sheet(const SheetGeometry& sheet) {
    sheet_ = sheet;
    // IN is about to reset the plotter, so the pen on record no longer counts.
    pen_.reset();
    std::optional<BedPoint> origin;
    const auto understood = [&](const std::string& answer) { return (origin = position_in(answer)).has_value(); };
    link_.repeat_until("IN;OA;", understood, link_.patience);
    sheet_origin_ = *origin;
}

void HPGLOUT::begin_column(int column) {
    const double advance = sheet_->column_pitch() * sheet_->long_factor * plotter_units_per_inch;
    column_origin_ = {sheet_origin_.x + column * advance, sheet_origin_.y};
    take_pen(1);
    send("LT;");
    set_window(0);
    set_letter_width(letter_width);
    // In portrait the lettering runs down the bed, the direction in which offsets grow under the
    // scale from set_window.
    send(sheet_->portrait ? "DI0,-1;" : "DI1,0;");
    write_offsets("85", "35");
}

void HPGLOUT::label_section(const SectionFigure& figure) {
    if (figure.centre_elevation && sheet_->has_room_for_centre_label()) {
        const Label& label = *figure.centre_elevation;
        write_text(-200.0 * label.text.find('.'), label.place * unit, label.text);
    }
    const double base = figure.base * unit;
    const double right = sheet_->right_edge() * unit;
    write_station(right, base, figure.station);
    for (const Label& label : figure.elevations) {
        // Half a letter pitch for each character keeps labels of different lengths centred on one
        // line. In landscape a length of 6 gives 405, so the label starts 1555 left of the edge;
        // in portrait it gives 135.
        const int width = label.length() * 45 + (sheet_->portrait ? -135 : 135);
        write_text(right - width - 1150, label.place * unit + 25, label.text);
    }
    const double left = sheet_->left_edge() * unit;
    write_station(left, base, figure.station);
    for (const Label& label : figure.elevations) write_text(left + 468, label.place * unit + 25, label.text);
}

void HPGLOUT::begin_surfaces() {
    const double top = sheet_->column_height * unit;
    write_offsets(plain_number(top - 215), plain_number(top - 265));
    if (sheet_->has_centre_line()) {
        send("PU;PA" + pair("0", plain_number(top - 300)) + ";PD" + pair("0", "300") + ";PU;");
    }
    // The narrower window waits until the offsets and the centre line are queued; from here on
    // strokes are clipped one sheet unit inside the offset sides.
    set_window(1);
}

void HPGLOUT::draw_surface(const SurfacePen& pen, std::span<const Stroke> strokes) {
    take_pen(pen.pen);
    send(line_type(pen.line_type));
    for (const Stroke& stroke : strokes) {
        std::optional<BedPoint> previous;
        for (const SheetPoint& point : stroke) {
            const BedPoint at = on_bed(point.across * unit, point.up * unit);
            send((previous ? "PA" : "PU;PA") + pair_text(at) + ";PD;");
            if (pen.line_type == 'H' && previous) {
                // The pen is still down, so the corners are joined by lines that thicken the
                // segment.
                for (const BedPoint corner : band_around(*previous, at, {6, 6})) send("PA" + pair_text(corner) + ";");
            }
            previous = at;
        }
    }
    send("PU;");
}

void HPGLOUT::end_sheet() {
    buffer_.flush();
    // IN also drops the user scale and the window, so this position counts in plotter units.
    transmit("IN;PA-20000,-20000;");
}

void HPGLOUT::end_plot() {
    buffer_.flush();
    transmit("IN;");
}

void HPGLOUT::abort() {
    // Flushing an empty buffer could start another wait for the plotter in transmit.
    if (!buffer_.empty()) buffer_.flush();
}

void HPGLOUT::transmit(const std::string& commands) {
    link_.write(commands);
    // Waiting for room for a full buffer means that the next block cannot overrun the plotter.
    const auto has_room = [](const std::string& answer) { return leading_number(answer) >= SendBuffer::capacity; };
    link_.repeat_until("\x1b.B", has_room, longest_busy_time);
}

void HPGLOUT::take_pen(int pen) {
    if (pen_ != pen) send("SP" + std::to_string(pen) + ";");
    pen_ = pen;
}

/// Scales the whole column, and clips it to within so many sheet units of its two offset sides.
void HPGLOUT::set_window(int margin) {
    const SheetGeometry& sheet = *sheet_;
    const BedPoint square{sheet.long_factor * plotter_units_per_inch, sheet.trans_factor * plotter_units_per_inch};
    const BedPoint low = column_origin_;
    const BedPoint high{std::floor(sheet.column_length() * sheet.long_factor * plotter_units_per_inch + low.x),
                        std::floor(sheet.column_breadth() * sheet.trans_factor * plotter_units_per_inch + low.y)};
    const BedPoint inset =
        sheet.portrait ? BedPoint{0, margin * std::floor(square.y)} : BedPoint{margin * std::floor(square.x)};
    // SC without values turns the user scale off, because the corners in IP and IW are meant in
    // plotter units. The scale is set again at the end.
    send("SC;IP" + pair_text(low) + "," + pair_text(high) + ";");
    send("IW" + pair_text({low.x + inset.x, low.y + inset.y}) + "," + pair_text({high.x - inset.x, high.y - inset.y}) +
         ";");

    // The user window is exactly as wide as the column, or a width of broken squares would stretch the scale.
    const double width = sheet.column_width * unit;
    // The offset at the edge where the bed's coordinates begin. In landscape with first_line -8
    // and a width of 18, the scale runs from -9000 to 9000. In portrait it starts beyond last_line
    // and falls, which turns the section without changing signs in on_bed.
    const double near_side = (sheet.portrait ? sheet.last_line + 1.0 : sheet.first_line - 1.0) * unit;
    const std::string across = pair_text({near_side, sheet.portrait ? near_side - width : near_side + width});
    send("SC" + pair(across, pair_text({0, sheet.column_height * unit})) + ";");
}

void HPGLOUT::set_letter_width(double centimetres) {
    // Turned letters have their width along the other side of the bed, so the two factors change
    // places in portrait.
    const double along = sheet_->portrait ? sheet_->trans_factor : sheet_->long_factor;
    const double upward = sheet_->portrait ? sheet_->long_factor : sheet_->trans_factor;
    send("SI" + pair_text({centimetres * along, letter_height * upward}) + ";");
}

std::string HPGLOUT::line_type(char type) const {
    if (type == '0' || type == 'H') return "LT;";
    // The types '0' and 'H' have returned above; what is left must be '1' to '9' to stay inside
    // the table.
    const Pattern& pattern = patterns[type - '1'];
    // The plotter takes the length as a percentage of the column's diagonal.
    const double diagonal = std::hypot(sheet_->column_width, sheet_->column_height);
    // Hundredths of a unit divided by the diagonal are already a percentage: length 32 on a
    // diagonal of 16 gives 2 percent, or 0.32 units.
    return "LT" + std::to_string(pattern.number) + "," + plain_number(pattern.length / diagonal) + ";";
}

BedPoint HPGLOUT::on_bed(double across, double up) const {
    return sheet_->portrait ? BedPoint{up, across} : BedPoint{across, up};
}

std::string HPGLOUT::pair(const std::string& across, const std::string& up) const {
    return sheet_->portrait ? up + "," + across : across + "," + up;
}

std::string HPGLOUT::place(double across, double up) const { return pair_text(on_bed(across, up)); }

void HPGLOUT::write_text(double across, double up, const std::string& text) {
    send("PU;PA" + place(across, up) + ";" + lettering(text));
}

void HPGLOUT::write_offsets(const std::string& up, const std::string& lower_up) {
    for (const Label& label : offset_labels(*sheet_)) {
        if (label.place == 0) {
            send("PA" + pair("-45", up) + ";" + lettering("C") + "PA" + pair("0", lower_up) + ";" + lettering("L"));
            continue;
        }
        // A label at 2 with length 2 starts at 2000 - 180 - 45 = 1775.
        send("PU;PA" + pair(plain_number(label.place * unit - label.length() * letter_pitch - 45), up) + ";");
        send(lettering(label.text));
    }
}

void HPGLOUT::write_station(double edge, double base, const StationLabel& station) {
    const bool portrait = sheet_->portrait;
    if (sheet_->feet) send("PU;PA" + place(edge, base) + ";CI500;");

    // A minus zero counts as two letters. Otherwise one letter more than the text is allowed: "12"
    // gives 270 left of the edge, before the small shift below.
    const double upper = edge - (station.minus_zero() ? 2 : std::ssize(station.upper) + 1) * letter_pitch;
    write_text(upper + (portrait ? 40 : 30), base + (portrait ? 100 : 175), station.upper);

    // The longer rest of a metric station is lettered narrower.
    const int rest_pitch = sheet_->feet ? letter_pitch : 60;
    // The width shrinks in the same ratio as the pitch, 0.2 to 0.3 as 60 to 90, so the narrower
    // letters still match the computed start.
    if (!sheet_->feet) set_letter_width(0.2);
    const double lower = edge - std::ssize(station.lower) * rest_pitch;
    write_text(lower + (portrait ? 40 : rest_pitch / 3), base - 290, station.lower);
    // Put back because the plus sign and later labels count on the normal width.
    set_letter_width(letter_width);

    send("PA" + (portrait ? place(edge - 50, base - 96) : place(edge - 66, base - 66)) + ";" + lettering("+"));
}

}  // namespace vorentis::klplt3
