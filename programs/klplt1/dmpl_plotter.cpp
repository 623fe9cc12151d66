/*
 * Turns the sheets of a plot into DM/PL commands. A sheet starts by settling its origin, each
 * column then sets a window with an origin of its own, and labels and strokes are placed by on_bed
 * relative to the latest window, so nothing can be placed before a column has begun. Most commands
 * collect in the buffer, which hands them to transmit. The commands that open and close a sheet go
 * straight to the link, so whatever is still buffered has to be flushed before them.
 */
#include "programs/klplt1/dmpl_plotter.h"

#include <algorithm>
#include <cmath>

#include "platform/plain_number.h"

namespace vorentis::klplt1 {
namespace {

constexpr int unit = 1000;
/// How far each character moves the pen on.
constexpr int letter_pitch = 72;

std::string pair_text(BedPoint point) {
    return plain_number(whole_steps(point.x)) + "," + plain_number(whole_steps(point.y));
}

/// Centres an offset under its grid line; the blank before its digits counts double.
double start_of(const Label& offset) { return offset.place * unit - (offset.length() + 1) * letter_pitch; }

/// The pen position is in the third and fourth of a report's twelve items.
std::optional<BedPoint> position_in(const std::string& report) {
    if (std::ranges::count(report, ',') < 11) return std::nullopt;
    TextReader items(report);
    items.text();
    items.text();
    // The blanks in front make x at least six characters long, so the subtraction cannot fall
    // below zero. The last six characters count: "120" is read as "   120".
    const std::string x = blanks(6) + items.text();
    return BedPoint{leading_number(x.substr(x.size() - 6)), leading_number(items.text().substr(0, 6))};
}

}  // namespace

// The codes compared here are whole numbers that a float holds exactly, so == is enough. Fields
// left out keep their defaults, which is why only 33700 has to say that it does not answer.
Model model_for(float PLOTTERID) {
    if (PLOTTERID == 33700) return {{}, false};
    if (PLOTTERID == 10041 || PLOTTERID == 10042) return {{.baud = 2400, .stop_bits = 2}};
    return {{.parity = SerialSettings::Parity::even, .data_bits = 7}};
}

// The callback keeps this object's address, so the object must not move while its buffer can still
// send.
DMPLOUT::DMPLOUT(PlotterLink& link, bool answers)
    : link_(link), answers_(answers), buffer_([this](const std::string& commands) { transmit(commands); }) {}

void DMPLOUT::begin_sheet(const SheetGeometry& sheet) {
    sheet_ = sheet;
    // With no pen on record, the first take_pen of the sheet sends its command whatever the
    // number.
    pen_.reset();
    if (answers_) {
        sheet_origin_ = ask_origin();
    } else {
        link_.write(";:I0D 0 EF EC1 P1 ");
    }
    link_.write("EC1 ");
}

void DMPLOUT::begin_column(int column) {
    // Rounded once, before the multiplication, so that columns stay evenly spaced: a pitch of 10.5
    // at factor 1 gives 10500 steps, and column 2 starts 21000 along.
    const double advance = whole_steps(sheet_->column_pitch() * sheet_->long_factor * unit);
    column_origin_ = {sheet_origin_.x + column * advance, sheet_origin_.y};
    take_pen(1);
    send("L0 ");
    set_window(0);
    write_bottom_offsets();
}

void DMPLOUT::label_section(const SectionFigure& figure) {
    if (figure.centre_elevation && sheet_->has_room_for_centre_label()) {
        const Label& label = *figure.centre_elevation;
        // The text needs a decimal point, whose index sets the shift: in "12.5" it is 2, so the
        // label starts 316 steps left of the centre line.
        write_text(-158.0 * label.text.find('.'), label.place * unit, label.text);
    }
    const double base = figure.base * unit;
    const double right = sheet_->right_edge() * unit;
    write_station(right, base, figure.station);
    for (const Label& label : figure.elevations) {
        // Each further character starts the label 72 steps sooner, so that labels of different
        // lengths end level. A length of 6 starts 1366 steps left of the edge.
        write_text(right - (label.length() - 3) * letter_pitch - 1150, label.place * unit + 25, label.text);
    }
    const double left = sheet_->left_edge() * unit;
    write_station(left, base, figure.station);
    for (const Label& label : figure.elevations) write_text(left + 468, label.place * unit + 25, label.text);
}

void DMPLOUT::begin_surfaces() {
    write_top_offsets();
    if (sheet_->has_centre_line()) {
        send("U A " + place(0, sheet_->column_height * unit - 300) + " D " + place(0, "300") + " U ");
    }
    // Narrowed only after the labels and the centre line are queued: the full window is needed for
    // lettering near the edges, while strokes have to stay one sheet unit inside them.
    set_window(unit);
}

void DMPLOUT::draw_surface(const SurfacePen& pen, std::span<const Stroke> strokes) {
    const bool heavy = pen.line_type == 'H';
    take_pen(pen.pen);
    send(std::string("L") + (heavy ? '0' : pen.line_type) + " ");
    for (const Stroke& stroke : strokes) {
        // Empty again for each stroke, so the pen is lifted on the way to its first point and
        // separate strokes are not joined.
        std::optional<BedPoint> previous;
        for (const SheetPoint& point : stroke) {
            const BedPoint at = on_bed(point.across * unit, point.up * unit);
            send((previous ? "A " : "U A ") + pair_text(at) + " D  ");
            if (heavy && previous) thicken(*previous, at);
            previous = at;
        }
    }
    send("U ");
}

void DMPLOUT::end_sheet() {
    buffer_.flush();
    // Written past transmit, which would wait for an answer to this line on a plotter that
    // answers.
    link_.write(std::string("Z ") + line_end);
}

void DMPLOUT::abort() {
    // F1 in the wait for an answer leaves the buffer empty, and an empty line would only be waited for again.
    if (!buffer_.empty()) buffer_.flush();
    link_.write(std::string("Z ") + line_end);
}

void DMPLOUT::end_plot() {
    buffer_.flush();
    transmit("W 0,0 5000,5000 0,0 5000,5000 U A 1880,0 ");
}

void DMPLOUT::transmit(const std::string& commands) {
    link_.write(commands + line_end);
    // One answer is read for each line sent, which keeps the two in step.
    if (answers_) link_.read_line();
}

BedPoint DMPLOUT::ask_origin() {
    std::optional<BedPoint> origin;
    const auto understood = [&](const std::string& report) { return (origin = position_in(report)).has_value(); };
    link_.repeat_until(";:I0D 0 ER ", understood, link_.patience);
    // The dereference below relies on repeat_until returning only once a report has been
    // understood.
    return *origin;
}

void DMPLOUT::take_pen(int pen) {
    if (pen_ != pen) send("P" + std::to_string(pen) + " ");
    pen_ = pen;
}

/// Maps the column, less a margin on its two offset sides, onto the paper's grid and moves the origin to its corner.
void DMPLOUT::set_window(int margin) {
    const BedPoint inset = sheet_->portrait ? BedPoint{0, 1.0 * margin} : BedPoint{1.0 * margin, 0};
    const auto corners = [&](double x_factor, double y_factor) {
        const BedPoint in{whole_steps(inset.x * x_factor), whole_steps(inset.y * y_factor)};
        const BedPoint size{sheet_->column_length() * unit * x_factor, sheet_->column_breadth() * unit * y_factor};
        return pair_text({column_origin_.x + in.x, column_origin_.y + in.y}) + " " +
               pair_text({column_origin_.x + size.x - in.x, column_origin_.y + size.y - in.y}) + " ";
    };
    // The same two corners go out twice, first in plain steps and then with the paper's factors.
    // The column's origin is added unscaled, since its advance already holds the long factor.
    send("W " + corners(1, 1) + corners(sheet_->long_factor, sheet_->trans_factor));
    send("A " + pair_text({column_origin_.x + inset.x, column_origin_.y + inset.y}) + " O ");
    // The margin comes off because the origin has moved inward by as much. In landscape with
    // first_line -8, the centre is at 9000 for margin 0 and at 8000 for margin 1000.
    centre_ = (1 + (sheet_->portrait ? sheet_->last_line : -sheet_->first_line)) * unit - margin;
}

BedPoint DMPLOUT::on_bed(double across, double up) const {
    // Portrait turns the section on its side: with centre_ at 9000, across 2000 and up 3000 become
    // 3000,7000. In landscape the same point is 11000,3000.
    if (sheet_->portrait) return {whole_steps(up), whole_steps(-across) + centre_};
    return {whole_steps(across) + centre_, whole_steps(up)};
}

std::string DMPLOUT::place(double across, double up) const { return pair_text(on_bed(across, up)); }

std::string DMPLOUT::place(double across, const char* up) const {
    // The height is sent as the text it came as; the 0 only fills the argument, and its result is
    // not used.
    const BedPoint at = on_bed(across, 0);
    return sheet_->portrait ? up + ("," + plain_number(at.y)) : plain_number(at.x) + "," + up;
}

std::string DMPLOUT::lettering(const std::string& text) const {
    return (sheet_->portrait ? "S24+" : "S14+") + text + "_ ";
}

void DMPLOUT::write_text(double across, double up, const std::string& text) {
    send("U A " + place(across, up) + " " + lettering(text));
}

void DMPLOUT::write_bottom_offsets() {
    const std::vector<Label> labels = offset_labels_along_axis(*sheet_);
    for (const Label& label : labels) {
        if (label.place == 0) {
            send("A " + place(-72, "85") + " " + lettering("C") + "A " + place(-22, "35") + " " + lettering("L"));
            continue;
        }
        const std::string move = "U A " + place(start_of(label), "85") + " ";
        // A blank first, so that the plotter has taken the size and direction before a digit is at stake.
        if (&label == &labels.front()) send(move + lettering(" "));
        // Sent again for the first label, because the trial blank has moved the pen on.
        send(move);
        send(lettering(label.text));
    }
}

void DMPLOUT::write_top_offsets() {
    const double up = sheet_->column_height * unit - 215;
    for (const Label& label : offset_labels_along_axis(*sheet_)) {
        if (label.place == 0) {
            send("A " + place(-72, up) + " " + lettering("C") + "A " + place(-22, up - 50) + " " + lettering("L"));
            continue;
        }
        send("U A " + place(start_of(label), up) + " ");
        send(lettering(label.text));
    }
}

void DMPLOUT::write_station(double edge, double base, const StationLabel& station) {
    if (sheet_->feet) send("U CC " + place(edge, base) + " 500 ");
    // This text starts two pitches left of the edge; others start one pitch more than their
    // length, so "12" starts 216 steps left.
    if (station.minus_zero()) {
        send("U A " + place(edge - 144, base + 100) + (sheet_->portrait ? " " : "") + lettering(station.upper));
    } else if (sheet_->portrait) {
        write_text(edge - (std::ssize(station.upper) + 1) * letter_pitch, base + 100, station.upper);
    } else {
        // The move and the label go as two commands, which the buffer may send apart.
        send("U A " + place(edge - (std::ssize(station.upper) + 1) * letter_pitch, base + 100) + " ");
        send(lettering(station.upper));
    }
    write_text(edge - std::ssize(station.lower) * letter_pitch, base - 290, station.lower);
    // A plus sign need not be turned.
    send("A " + place(sheet_->portrait ? edge + 76 : edge - 76, base - 66) + " S14++_ ");
}

/// Runs round the segment just drawn, and back to its end. Every step is rounded down, as the plotter is used to.
void DMPLOUT::thicken(BedPoint from, BedPoint to) {
    // The pen must stand at the segment's end, because the first move is relative. For 0,0 to
    // 100,0 with a direction of 0,1 it goes to 100,6, then 0,6, 0,-6, 100,-6 and back to 100,0.
    // The closing "A" returns to absolute moves for the next point.
    const BedPoint direction = sideways(from, to);
    const BedPoint side{6 * direction.x, 6 * direction.y};
    const auto steps = [](double x, double y) {
        return plain_number(std::floor(x)) + "," + plain_number(std::floor(y));
    };
    send("R " + steps(side.x, side.y) + " ");
    send("A " + steps(from.x + side.x, from.y + side.y) + " ");
    send("R " + steps(-2 * side.x, -2 * side.y) + " ");
    send("A " + steps(to.x - side.x, to.y - side.y) + " ");
    send("R " + steps(side.x, side.y) + " A ");
}

}  // namespace vorentis::klplt1
