#pragma once

#include <string_view>

#include "lib/frame/frame.h"

namespace vorentis::klhorz {

/// The window beside the PI table. Its columns count from its left edge, since it can stand on either half.
class SideWindow {
public:
    static constexpr int left_half = 9;
    static constexpr int right_half = 42;
    static constexpr int band_row = 24;

    explicit SideWindow(Frame& frame) : frame(frame) {}

    Frame& frame;
    int edge = right_half;

    /// Draws the empty window with a title in its top line.
    void open(int title_column, std::string_view title);
    /// Opens a gap in the bottom line for a prompt, marked as for `Frame::say_marked`.
    void prompt(std::string_view marked_text);
    /// Says for a few seconds in that gap why what was typed is asked again.
    void notice(std::string_view text);

    void say(int row, int column, std::string_view text) { frame.say(row, edge + column, text); }
    void stress(int row, int column, std::string_view text) { frame.stress(row, edge + column, text); }
    /// A field with the project's decimals, and `more_decimals`.
    Field number_field(int row, int column, int width, double low, double high, int more_decimals = 0) const;
};

}  // namespace vorentis::klhorz
