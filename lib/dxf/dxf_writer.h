#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lib/dxf/lettering.h"

namespace vorentis {

/// A point of a drawing: x runs to the right, y upward.
struct DrawingPoint {
    double x = 0;
    double y = 0;
    bool operator==(const DrawingPoint&) const = default;
};

/// Builds the text of one DXF file. Every group code and every value stands on a line of its own.
class DxfWriter {
public:
    /// The significant digits of a single, of a double, and enough for the coordinates of a state-wide grid.
    static constexpr int single_digits = 7;
    static constexpr int double_digits = 16;
    static constexpr int ground_digits = 14;

    /// `origin` is added to the coordinates of every entity.
    DxfWriter(Lettering lettering, int digits, DrawingPoint origin = {});

    void DXFLINE(std::string_view layer, DrawingPoint from, DrawingPoint to);
    void DXFCIRCLE(std::string_view layer, DrawingPoint centre, double radius);
    /// An arc that runs counter-clockwise from the first angle to the second, in degrees from the x axis.
    void DXFARC(std::string_view layer, DrawingPoint centre, double radius, double from_angle, double to_angle);
    /// Opens a polyline.
    void DXFPOLY(std::string_view layer, double width);
    /// The next point of the open polyline.
    void DXFVERTEX(std::string_view layer, DrawingPoint at);
    /// Closes the open polyline.
    void DXFSEQEND(std::string_view layer);
    /// A text, turned counter-clockwise by `angle` degrees.
    void DXFTEXT(std::string_view layer, DrawingPoint at, double height, Justify justify, std::string_view text,
                 double angle = 0);

    /// A whole polyline; nothing for fewer than two points, which drawing programs reject.
    void polyline(std::string_view layer, double width, std::span<const DrawingPoint> points);

    void group(int code, std::string_view text);
    void group(int code, double number);
    /// The x of a point under `code`, and its y under the code ten above.
    void group(int code, DrawingPoint point);
    /// Fixed lines as they stand, given with "|" between them: "0|SECTION|2|HEADER".
    void fixed_lines(std::string_view lines);
    /// One line as it stands.
    void line(std::string_view text);

    const Lettering& lettering() const { return lettering_; }

    /// Ends the ENTITIES section and the file, and hands its text over.
    std::string finish();

private:
    void entity(std::string_view kind, std::string_view layer);
    void number_line(double number);

    Lettering lettering_;
    int digits_;
    DrawingPoint origin_;
    std::string text_;
};

}  // namespace vorentis
