#pragma once

// The MOVECODE protocol: relative moves in printable characters, sent in framed blocks.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "lib/plot/plotter.h"

namespace vorentis::klplt4 {

/// Delivers one framed block to the plotter.
using SendBlock = std::function<void(const std::string&)>;

/// A move in plotter steps.
struct Steps {
    long x = 0;
    long y = 0;
};

/// A character for the directions and sizes of the two components, then their digits in base 95. Empty for no move.
std::string move_code(Steps move);

/// One sheet's drawing primitives. Points are inches from where the pen stood at the start.
class MoveStream {
public:
    /// Sends the initialisation block.
    explicit MoveStream(SendBlock send);

    void move_to(BedPoint point);
    void draw_to(BedPoint point);
    void select_pen(int pen);
    /// A text of at most 72 characters, along the first axis or turned clockwise to run down the second.
    void text(BedPoint at, double height, bool turned, const std::string& text);
    /// A circle that begins on the first axis, at this distance from its centre.
    void circle(BedPoint centre, double start);
    void window(BedPoint low, BedPoint high);
    /// Dashes are negative lengths and gaps positive ones, in pairs; none make a solid line.
    void line_pattern(std::span<const double> lengths, double factor);
    /// Sends the commands collected so far, if any.
    void flush();
    void end_of_plot();

private:
    void command(std::initializer_list<int> codes);
    void set_pen(bool down);
    void go_to(BedPoint point);
    void go_to(Steps target);
    void vector(Steps steps);
    void MOVEBLOCK(bool forced);

    SendBlock send_;
    std::string block_;
    Steps position_;
    bool pen_down_ = false;
};

}  // namespace vorentis::klplt4
