/*
 * Builds the text of a DXF file in `text_` as pairs of lines, a group code and then its value.
 * Each `DXF...` method opens its record through `entity`, which writes kind and layer, and adds
 * its own groups; points go through the `group` overload that shifts them by the origin. `line`
 * and `fixed_lines` put in ready text unchanged. `finish` comes last and hands the text over.
 */
#include "lib/dxf/dxf_writer.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/plain_number.h"
#include "platform/values.h"

namespace vorentis {
namespace {

/// Where a text starts so that it is aligned on `at`.
DrawingPoint start_of_text(DrawingPoint at, double width, double height, Justify code, double degrees) {
    // Centred and middle texts both go back half the width; only middle also goes down half the
    // height.
    const double back = code == Justify::left ? 0 : code == Justify::right ? width : width / 2;
    const double down = code == Justify::middle ? height / 2 : 0;
    const double angle = degrees * std::numbers::pi / 180;
    // Both shifts turn with the text: right-aligned, 10 wide and at 90 degrees, it starts 10 below
    // `at`.
    return {at.x - back * std::cos(angle) + down * std::sin(angle),
            at.y - back * std::sin(angle) - down * std::cos(angle)};
}

}  // namespace

DxfWriter::DxfWriter(Lettering lettering, int digits, DrawingPoint origin)
    : lettering_(std::move(lettering)), digits_(digits), origin_(origin) {}

void DxfWriter::DXFLINE(std::string_view layer, DrawingPoint from, DrawingPoint to) {
    entity("LINE", layer);
    group(10, from);
    group(11, to);
}

void DxfWriter::DXFCIRCLE(std::string_view layer, DrawingPoint centre, double radius) {
    entity("CIRCLE", layer);
    group(10, centre);
    group(40, radius);
}

// The angles are written as given; DXF reads them in degrees, counterclockwise.
void DxfWriter::DXFARC(std::string_view layer, DrawingPoint centre, double radius, double from_angle, double to_angle) {
    entity("ARC", layer);
    group(10, centre);
    group(40, radius);
    group(50, from_angle);
    group(51, to_angle);
}

// Code 66 announces vertices, so `DXFVERTEX` calls and one `DXFSEQEND` must follow.
void DxfWriter::DXFPOLY(std::string_view layer, double width) {
    entity("POLYLINE", layer);
    group(66, 1);
    group(70, 0);
    group(40, width);
    group(41, width);
}

void DxfWriter::DXFVERTEX(std::string_view layer, DrawingPoint at) {
    entity("VERTEX", layer);
    group(10, at);
}

void DxfWriter::DXFSEQEND(std::string_view layer) { entity("SEQEND", layer); }

void DxfWriter::DXFTEXT(std::string_view layer, DrawingPoint at, double height, Justify justify, std::string_view text,
                        double angle) {
    std::string style = lettering_.style;
    if (const auto scale = lettering_.host_scale) {
        // At scale 50 a height of 5.1 is size 102; if the nearest size is 100, the text becomes
        // 5.0 high in that size's style.
        const int size = nearest_lettering_size(height / *scale * 1000);
        height = size * *scale / 1000;
        style = lettering_style(size);
    }
    Justify code = justify;
    if (justify == Justify::on_plus_sign) code = lettering_.plus_sign_code;
    if (justify == Justify::on_decimal_point) code = Justify::right;
    // Uses the snapped height, but `justify` rather than `code`, which no longer tells a plus sign
    // or decimal point from plain alignment.
    const double width = height * estimated_width(text, justify, lettering_.widths);

    entity("TEXT", layer);
    group(10, start_of_text(at, width, height, code, angle));
    group(40, height);
    group(1, text);
    group(7, style);
    // The enumerator's number goes into the file, so the values of `Justify` are part of the
    // format.
    group(72, static_cast<int>(code));
    group(11, at);
    if (lettering_.writes_angle) group(50, angle);
}

void DxfWriter::polyline(std::string_view layer, double width, std::span<const DrawingPoint> points) {
    // A single point makes no line, so nothing is written.
    if (points.size() < 2) return;
    DXFPOLY(layer, width);
    for (const DrawingPoint& point : points) DXFVERTEX(layer, point);
    DXFSEQEND(layer);
}

void DxfWriter::group(int code, std::string_view text) {
    number_line(code);
    line(text);
}

void DxfWriter::group(int code, double number) {
    number_line(code);
    number_line(number);
}

void DxfWriter::group(int code, DrawingPoint point) {
    group(code, point.x + origin_.x);
    // DXF puts y ten codes above x: 10 goes with 20, 11 with 21.
    group(code + 10, point.y + origin_.y);
}

void DxfWriter::fixed_lines(std::string_view lines) {
    for (auto bar = lines.find('|'); bar != std::string_view::npos; bar = lines.find('|')) {
        line(lines.substr(0, bar));
        lines.remove_prefix(bar + 1);
    }
    // The rest after the last bar is written even when empty, so "4|" gives two lines.
    line(lines);
}

void DxfWriter::line(std::string_view text) { text_.append(text).append(line_end); }

std::string DxfWriter::finish() {
    // Closes the section that `begin_entities` opened.
    fixed_lines("0|ENDSEC|0|EOF");
    return std::move(text_);
}

void DxfWriter::entity(std::string_view kind, std::string_view layer) {
    group(0, kind);
    group(8, layer);
}

void DxfWriter::number_line(double number) { text_.append(plain_number(number, digits_)).append(" ").append(line_end); }

}  // namespace vorentis
