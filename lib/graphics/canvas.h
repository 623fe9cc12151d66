#pragma once

#include <string_view>

#include "lib/frame/frame.h"
#include "lib/graphics/layout.h"

namespace vorentis {

/// The dashes of tangent lines.
constexpr LineStyle dashed_line = 0xF8F8;
constexpr LineStyle dotted_line = 0xAAAA;

/// The graphic palette swaps white with attribute 1 and light red with attribute 3, so that even four colours
/// include them. This gives the attribute that shows a text colour, and the other way round.
int palette_twin(int colour);

/// Enters the best graphics mode that the adapter has, and tells which display it turned out to be.
Adapter GRAPHMODE(Screen& screen);

/// The graphics screen with its frame, for as long as the object lives; then the text screen is back as it was.
/// Meanwhile the `Frame` writes its texts and prompts in the label and key colours, which suit the palette.
class Canvas {
public:
    explicit Canvas(Frame& frame, const Layout& layout = picture_layout);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    Frame& frame;

    Adapter display() const { return display_; }
    bool has_16_colours() const { return display_ == Adapter::ega_two_pages; }
    bool has_2_colours() const { return display_ == Adapter::cga; }
    /// The colour of the frame, the grid and the axis labels.
    int frame_colour() const { return has_16_colours() ? 7 : 1; }
    /// The colour of the ground and of the survey alignment: green wherever there is colour.
    int ground_colour() const { return has_16_colours() ? 10 : 2; }
    /// Solid; but dotted on two colours, where only the dashes can tell two lines apart.
    LineStyle solid_style() const { return has_2_colours() ? dotted_line : solid_line; }
    /// The label colour, 0 and the key colour: for `Field::in_colours`.
    Field::Colours text_colours() const;

    /// Makes the picture the viewport, and clears it with any text that stands on it.
    void SETVIEW();
    /// Sets the part of the world that fills the viewport.
    void SETWIN(const WorldWindow& window) { graphics_.window(window); }

    /// Sets one point, which is also where a line or a draw string goes on from.
    void PLOTPT(double x, double y, int colour) { graphics_.point(x, y, colour); }
    /// Draws a line.
    void PLOTLINE(double x1, double y1, double x2, double y2, int colour, LineStyle style = solid_line) {
        graphics_.line(x1, y1, x2, y2, colour, style);
    }
    /// Draws a line on from the last point.
    void LINETO(double x, double y, int colour, LineStyle style = solid_line) {
        graphics_.line_to(x, y, colour, style);
    }
    /// Draws a circle; its radius is in x units.
    void PLOTMARK(double x, double y, double radius, int colour) { graphics_.circle(x, y, radius, colour); }
    /// Runs a draw string from the last point.
    void DRAWSTR(std::string_view commands) { graphics_.draw(commands); }
    /// Draws a number in the vector digits of axis labels, from the last point in the present draw colour.
    void draw_number(std::string_view number);

    /// Shows the arrow cursor with its tip at the point, or takes away the one that is there.
    void toggle_cursor(double x, double y);

    /// Writes a command with its first letter in the key colour. On two colours the letter goes in parentheses,
    /// and the text starts two columns further left.
    void show_command(int row, int column, std::string_view command);

private:
    /// Sets the palette, and draws the frame and the logo.
    void GRFRAME();
    PixelBox pixels_of(const ScreenArea& area) const { return has_2_colours() ? area.cga : area.ega; }

    Graphics& graphics_;
    const Layout& layout_;
    WINBUF text_screen_;
    Adapter display_;
    int exceptions_at_start_;
};

}  // namespace vorentis
