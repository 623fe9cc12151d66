/*
 * Works out the lines, labels and windows of a sheet in bed inches and passes them to a
 * MoveStream. Most figures come in sheet units; on_bed scales them, adds the column's start and
 * turns them for a portrait sheet. begin_sheet has to come first, since drawing needs the stream_
 * and sheet_ that it fills, and begin_column sets column_start_ for what follows. end_sheet drops
 * the stream but keeps pen_, so the next sheet need not select the same pen again.
 */
#include "programs/klplt4/movecode_plotter.h"

#include <array>
#include <vector>

namespace vorentis::klplt4 {
namespace {

constexpr double letter_size = 0.15;
/// How far each character moves the pen on: half its height.
constexpr double letter_pitch = letter_size / 2;

// Accepts only H, which is solid here, and the digits 0 to 9, as the character itself gives the
// index.
const std::vector<double>& pattern_of(char line_type) {
    static const std::array<std::vector<double>, 10> patterns{{
        {},
        {-0.02, 0.02},
        {-0.04, 0.04},
        {-0.053, 0.027},
        {-0.08, 0.08},
        {-0.107, 0.053},
        {-0.213, 0.107},
        {-0.24, 0.0375, -0.005, 0.0375},
        {-0.16, 0.032, -0.032, 0.032, -0.032, 0.032},
        {-0.212, 0.036, -0.036, 0.036},
    }};
    return patterns[line_type == 'H' ? 0 : line_type - '0'];
}

}  // namespace

void MOVEOUT::begin_sheet(const SheetGeometry& sheet) {
    // The plotter keeps its pen from sheet to sheet, but a change of pen may have been lost with a broken line.
    if (stream_) pen_.reset();
    sheet_ = sheet;
    stream_.emplace(send_);
    stream_->line_pattern(std::array{-0.1, 0.1}, 1);
}

void MOVEOUT::begin_column(int column) {
    column_start_ = column * sheet_->column_pitch() * sheet_->long_factor;
    take_pen(1);
    stream_->line_pattern({}, 1);
    set_window(0);
    write_offsets(0.1);
}

void MOVEOUT::label_section(const SectionFigure& figure) {
    if (figure.centre_elevation && sheet_->has_room_for_centre_label()) {
        const Label& label = *figure.centre_elevation;
        // Starting one letter size to the left for each character before the point puts the point
        // at the centre line: 1234.5 starts at -0.6.
        write_text({-letter_size * label.text.find('.'), label.place}, label.text);
    }
    write_station(sheet_->right_edge(), figure.base, -1, figure.station);
    for (const Label& label : figure.elevations) {
        // A label length of 5 starts 0.3 further left on a portrait sheet and 0.12 on any other,
        // so longer numbers grow away from the right edge.
        const double beyond_two_digits = (label.length() - 3) * (sheet_->portrait ? letter_size : 0.06);
        write_text({sheet_->right_edge() - 1.15 - beyond_two_digits, label.place + 0.025}, label.text);
    }
    write_station(sheet_->left_edge(), figure.base, 1, figure.station);
    for (const Label& label : figure.elevations) {
        write_text({sheet_->left_edge() + 0.65, label.place + 0.025}, label.text);
    }
}

void MOVEOUT::begin_surfaces() {
    write_offsets(sheet_->column_height - 0.25);
    if (sheet_->has_centre_line()) {
        stream_->move_to(on_bed({0, sheet_->column_height - 0.32}));
        stream_->draw_to(on_bed({0, 0.32}));
    }
    set_window(1);
}

void MOVEOUT::draw_surface(const SurfacePen& pen, std::span<const Stroke> strokes) {
    take_pen(pen.pen);
    stream_->line_pattern(pattern_of(pen.line_type), across_factor());
    const BedPoint band{0.006 * across_factor(), 0.006 * up_factor()};
    for (const Stroke& stroke : strokes) {
        // A stroke needs at least one point, and one alone only moves the raised pen.
        stream_->move_to(on_bed(stroke.front()));
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const BedPoint to = on_bed(stroke[i]);
            stream_->draw_to(to);
            if (pen.line_type != 'H') continue;
            for (const BedPoint corner : band_around(on_bed(stroke[i - 1]), to, band)) stream_->draw_to(corner);
        }
    }
}

void MOVEOUT::end_sheet() {
    stream_->end_of_plot();
    // If end_of_plot throws, the stream stays, and begin_sheet then takes the pen as unknown.
    stream_.reset();
}

void MOVEOUT::abort() {
    if (stream_) end_sheet();
}

BedPoint MOVEOUT::on_bed(SheetPoint point) const {
    const double up = point.up * up_factor();
    // Portrait elevations run along the first axis and offsets down the second. Before scaling,
    // with last_line 10, offset 10 lies one unit from the zero edge and offset -10 lies 21 units
    // from it.
    if (sheet_->portrait) return {column_start_ + up, (sheet_->last_line + 1 - point.across) * across_factor()};
    return {column_start_ + (1 - sheet_->first_line + point.across) * across_factor(), up};
}

void MOVEOUT::take_pen(int pen) {
    // An empty pen_ differs from every number, so the first call after a reset selects the pen
    // again.
    if (pen_ != pen) stream_->select_pen(pen);
    pen_ = pen;
}

/// Clips to within so many sheet units of the column's two offset sides.
void MOVEOUT::set_window(int margin) {
    const SheetGeometry& sheet = *sheet_;
    const int x_margin = sheet.portrait ? 0 : margin;
    const int y_margin = margin - x_margin;
    stream_->window({column_start_ + x_margin * sheet.long_factor, y_margin * sheet.trans_factor},
                    {column_start_ + (sheet.column_length() - x_margin) * sheet.long_factor,
                     (sheet.column_breadth() - y_margin) * sheet.trans_factor});
}

void MOVEOUT::write_text(SheetPoint at, const std::string& text) {
    stream_->text(on_bed(at), letter_size * across_factor(), sheet_->portrait, text);
}

void MOVEOUT::write_offsets(double up) {
    for (const Label& label : offset_labels_along_axis(*sheet_)) {
        if (label.place == 0) {
            // C and L overlap as the centre line sign, so offset zero shows no number.
            write_text({-0.033, up}, "C");
            write_text({0, up - 0.04}, "L");
        } else {
            // The text starts to the left of its line by letter_pitch for each character and 0.06
            // more: a length of 3 at place 10 starts at 9.715.
            write_text({label.place - label.length() * letter_pitch - 0.06, up}, label.text);
        }
    }
}

void MOVEOUT::write_station(double edge, int base, int inward, const StationLabel& station) {
    const BedPoint centre = on_bed({edge, static_cast<double>(base)});
    const double factor = across_factor();
    if (sheet_->feet) stream_->circle(centre, inward * 0.49 * factor);
    // An upper text of two characters starts 3 * 0.075 - 0.03 = 0.195 left of the edge; a minus
    // zero has a fixed 0.3.
    const double upper = station.minus_zero() ? 0.3 : (std::ssize(station.upper) + 1) * letter_pitch - 0.03;
    write_text({edge - upper, base + 0.1}, station.upper);
    write_text({edge - std::ssize(station.lower) * letter_pitch + 0.03, base - 0.29}, station.lower);
    // A plus sign need not be turned. It is centred on the base line, half its height down.
    stream_->text({centre.x - 0.05 * factor, centre.y - letter_size / 2 * factor}, letter_size * factor, false, "+");
}

}  // namespace vorentis::klplt4
