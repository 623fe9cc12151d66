#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/screen.h"

namespace vorentis {

/// A rectangle of pixels, edges included, counted from the top-left corner of the screen.
struct PixelBox {
    int left, top, right, bottom;
};

/// The part of the world that fills the viewport: x1 at its left edge, y1 at its bottom.
struct WorldWindow {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool operator==(const WorldWindow&) const = default;
};

/// The dashes of a line: bit 15 is the first pixel of each 16. Only the low 16 bits count, so -1 is solid.
using LineStyle = int;
constexpr LineStyle solid_line = -1;

/// Draws on the graphics screen. Coordinates are those of the world window or, while there is none, screen
/// pixels. Everything is clipped to the viewport, however far off it lies, and nothing here raises an error.
class Graphics {
public:
    explicit Graphics(ScreenMemory& memory) : memory_(memory) {}

    /// The whole screen as viewport, and no world window. Call it after entering a graphics mode.
    void reset();
    /// Sets the viewport; the world window, if any, now fills it.
    void viewport(PixelBox box);
    /// Fills the viewport with colour 0, and removes the text that stands on it.
    void clear_viewport();
    void window(const WorldWindow& window) { window_ = window; }
    /// Makes an attribute show a colour: 0..63, or 0..15 on the one-page EGA.
    void palette(int attribute, int colour);

    void move_to(double x, double y);
    void point(double x, double y, int colour);
    void line(double x1, double y1, double x2, double y2, int colour, LineStyle style = solid_line);
    void line_to(double x, double y, int colour, LineStyle style = solid_line);
    /// A circle that looks round on the 4:3 screen; the radius is in x units.
    void circle(double x, double y, double radius, int colour);
    void box(PixelBox box, int colour);
    void filled_box(PixelBox box, int colour);

    /// Runs a draw string from the last point: U D L R E F G H with a length, the prefixes B (move only) and
    /// N (return afterwards), C with a colour, and S with a scale (4 = one pixel a unit).
    void draw(std::string_view commands);

    /// Runs the draw string of a number's vector digits, and notes the number where they stand, for a screen
    /// that shows it in character cells. A number that the viewport cuts, or that finds no room, is only drawn.
    void draw_number(std::string_view number, std::string_view strokes);

    /// Inverts colour 1 under each "X" of an image whose top-left corner is the point; twice removes it.
    void xor_image(double x, double y, std::span<const std::string_view> rows);

    /// The attribute of a screen pixel; 0 off the screen.
    int pixel(int x, int y) const;

private:
    struct Spot {
        double x = 0, y = 0;
    };
    /// The pixels that a draw string's strokes reach, and whether the viewport cut any off.
    struct Inking {
        Inking() : box{ScreenMemory::width, ScreenMemory::max_height, -1, -1} {}

        PixelBox box;
        bool cut = false;

        void add(Spot from, Spot to, bool whole);
    };

    Spot to_pixels(double x, double y) const;
    bool visible(int x, int y) const;
    void set_pixel(int x, int y, int colour);
    void stroke(Spot from, Spot to, int colour, LineStyle style);

    ScreenMemory& memory_;
    PixelBox viewport_{0, 0, ScreenMemory::width - 1, ScreenMemory::max_height - 1};
    std::optional<WorldWindow> window_;
    Spot last_;
    int pen_colour_ = 1;
    int pen_scale_ = 4;
    unsigned dash_phase_ = 0;
    std::optional<Inking> inking_;
};

}  // namespace vorentis
