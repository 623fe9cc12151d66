/*
 * Draws lines, circles, boxes, draw strings and small images into the pixels of the shared screen
 * memory. World coordinates pass through `to_pixels`; lines, circles and draw strings then end in
 * `stroke`, which clips and dashes them, while boxes are clipped in `filled_box` and take screen
 * pixels directly. The last point is kept in pixels and links one call to the next, as do the pen
 * colour and the dash phase. While `draw_number` runs, `stroke` also measures what it draws.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorentis {
namespace {

/// The share of a segment, from 0 at its start to 1 at its end, that is still inside the viewport.
struct Stretch {
    // The stretch is empty once `from` exceeds `to`.
    double from = 0, to = 1;

    // Narrows the stretch along one axis; a call for each axis leaves what lies inside both. From
    // -10 with a change of 40 and a low edge of -0.5, the segment enters at 9.5 / 40 = 0.2375. The
    // min and max let it run either way.
    void clip(double start, double change, double low, double high) {
        if (change == 0) {
            // A segment parallel to the edges has no crossing to divide by. Outside them, -1
            // empties the stretch for good, since `from` is at least 0 and `to` can only shrink.
            if (start < low || start > high) to = -1;
            return;
        }
        const double at_low = (low - start) / change;
        const double at_high = (high - start) / change;
        from = std::max(from, std::min(at_low, at_high));
        to = std::min(to, std::max(at_low, at_high));
    }
};

/// Rounding may leave an end of an enormous line anywhere, so it is held near the screen.
int nearest_pixel(double position) { return static_cast<int>(std::floor(std::clamp(position, -1e3, 2e3) + 0.5)); }

struct DrawDirection {
    char letter;
    int x, y;
};

// Screen rows count downwards, so U has a negative y. The diagonals move a full unit on both axes.
constexpr std::array<DrawDirection, 8> draw_directions{
    {{'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0}, {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1}}};

/// Takes the number that follows a draw command; 1 when there is none.
int take_argument(std::string_view& commands) {
    commands.remove_prefix(std::min(commands.find_first_not_of(' '), commands.size()));
    const bool negative = commands.starts_with('-');
    if (negative) commands.remove_prefix(1);
    const std::size_t length = std::min(commands.find_first_not_of("0123456789"), commands.size());
    int value = 0;
    // Capping after each digit keeps a long number from overflowing: the largest value before the
    // cap is 327679.
    for (const char digit : commands.substr(0, length)) value = std::min(value * 10 + (digit - '0'), 32767);
    commands.remove_prefix(length);
    // The sign counts only with digits after it; a lone "-" is consumed and gives 1.
    return length == 0 ? 1 : negative ? -value : value;
}

}  // namespace

// The last point, pen colour and pen scale stay as they were.
void Graphics::reset() {
    viewport_ = {0, 0, ScreenMemory::width - 1, memory_.height() - 1};
    window_.reset();
}

void Graphics::viewport(PixelBox box) { viewport_ = box; }

void Graphics::clear_viewport() {
    filled_box(viewport_, 0);
    const int height = memory_.cell_height();
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            // A character goes when the centre of its cell is inside the viewport. With cells 14
            // pixels high, row 2 and column 3 are tested at pixel (20, 21).
            if (visible(column * 8 - 4, row * height - height / 2)) memory_.at(row, column).character = ' ';
        }
    }
}

void Graphics::palette(int attribute, int colour) {
    static constexpr auto standard = ScreenMemory{}.palette;
    // The one-page EGA picks from the 16 entries of a fresh screen's palette; otherwise the low
    // six bits are the colour itself.
    memory_.palette[attribute & 15] = memory_.adapter == Adapter::ega_one_page ? standard[colour & 15] : colour & 63;
}

// The world's y grows upwards and the screen's downwards, hence the subtraction from the bottom. A
// window from 0 to 100 across pixels 0 to 639 puts x = 50 at 319.5. A window without width or
// height yields infinities or NaN, which `stroke` and `xor_image` drop.
Graphics::Spot Graphics::to_pixels(double x, double y) const {
    if (!window_) return {x, y};
    return {viewport_.left + (x - window_->x1) / (window_->x2 - window_->x1) * (viewport_.right - viewport_.left),
            viewport_.bottom - (y - window_->y1) / (window_->y2 - window_->y1) * (viewport_.bottom - viewport_.top)};
}

// The viewport may reach beyond the screen, so both limits are checked before a pixel is indexed.
bool Graphics::visible(int x, int y) const {
    return x >= std::max(viewport_.left, 0) && x <= std::min(viewport_.right, ScreenMemory::width - 1) &&
           y >= std::max(viewport_.top, 0) && y <= std::min(viewport_.bottom, memory_.height() - 1);
}

void Graphics::set_pixel(int x, int y, int colour) {
    if (visible(x, y)) memory_.pixels[y * ScreenMemory::width + x] = memory_.drawable(colour);
}

// The box starts inside out, so the first end sets all four edges. It takes the unclipped ends,
// which is why a cut stroke must be marked as such.
void Graphics::Inking::add(Spot from, Spot to, bool whole) {
    cut = cut || !whole;
    for (const Spot end : {from, to}) {
        const int x = nearest_pixel(end.x);
        const int y = nearest_pixel(end.y);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
}

// Reads the whole screen, not just the viewport.
int Graphics::pixel(int x, int y) const {
    const bool on_screen = x >= 0 && x < ScreenMemory::width && y >= 0 && y < memory_.height();
    return on_screen ? memory_.pixels[y * ScreenMemory::width + x] : 0;
}

// Callers update `last_` only after this returns, because the dash phase depends on whether the
// segment starts where the previous one ended.
void Graphics::stroke(Spot from, Spot to, int colour, LineStyle style) {
    const Spot change{to.x - from.x, to.y - from.y};
    if (!std::isfinite(change.x) || !std::isfinite(change.y)) return;
    Stretch inside;
    // The half pixel on each side admits all positions that round to a pixel on the viewport's
    // edge.
    inside.clip(from.x, change.x, viewport_.left - 0.5, viewport_.right + 0.5);
    inside.clip(from.y, change.y, viewport_.top - 0.5, viewport_.bottom + 0.5);
    // Measured before the return below, so that a stroke wholly outside counts as cut too. The
    // exact comparison works because `clip` leaves 0 and 1 untouched for a segment that lies
    // inside.
    if (inking_) inking_->add(from, to, inside.from == 0 && inside.to == 1);
    if (inside.from > inside.to) return;

    const int x = nearest_pixel(from.x + inside.from * change.x);
    const int y = nearest_pixel(from.y + inside.from * change.y);
    const int across = nearest_pixel(from.x + inside.to * change.x) - x;
    const int down = nearest_pixel(from.y + inside.to * change.y) - y;
    // Stepping along the longer axis leaves no gaps: 4 across and 2 down gives 4 steps and 5
    // pixels.
    const int steps = std::max(std::abs(across), std::abs(down));

    // The dashes run on from one segment of a polyline to the next, or a curve of short segments would look solid.
    if (from.x != last_.x || from.y != last_.y) dash_phase_ = 0;
    for (int step = 0; step <= steps; ++step) {
        // The mask walks from bit 15 down to bit 0 and starts again, so a style of 0xFF00 draws
        // eight pixels and skips eight.
        if ((style & (0x8000 >> (dash_phase_ + step) % 16)) == 0) continue;
        const double share = steps == 0 ? 0 : static_cast<double>(step) / steps;
        set_pixel(nearest_pixel(x + share * across), nearest_pixel(y + share * down), colour);
    }
    // Adds the steps, not the pixels, since the next segment begins on the pixel where this one
    // ended.
    dash_phase_ += steps;
}

void Graphics::move_to(double x, double y) {
    last_ = to_pixels(x, y);
    dash_phase_ = 0;
}

// A line without length still draws one pixel, and it sets the last point and pen colour as other
// lines do.
void Graphics::point(double x, double y, int colour) { line(x, y, x, y, colour); }

void Graphics::line(double x1, double y1, double x2, double y2, int colour, LineStyle style) {
    const Spot end = to_pixels(x2, y2);
    stroke(to_pixels(x1, y1), end, colour, style);
    last_ = end;
    pen_colour_ = colour;
}

void Graphics::line_to(double x, double y, int colour, LineStyle style) {
    const Spot end = to_pixels(x, y);
    stroke(last_, end, colour, style);
    last_ = end;
    pen_colour_ = colour;
}

void Graphics::circle(double x, double y, double radius, int colour) {
    const Spot centre = to_pixels(x, y);
    // The absolute value allows for a world window that runs from right to left.
    const double across = std::abs(to_pixels(x + radius, y).x - centre.x);
    // Makes up for pixels that are not square: on a screen of 640 by 350, a radius of 100 pixels
    // across becomes about 72.9 down.
    const double down = across * (4.0 / 3) * memory_.height() / ScreenMemory::width;
    // Small circles get by with fewer sides: 16 below a radius of 8 pixels, 64 below 100, and 360
    // from there on.
    const int sides = across < 8 ? 16 : across < 100 ? 64 : 360;
    const auto corner = [&](int index) {
        const double angle = 2 * std::numbers::pi * index / sides;
        return Spot{centre.x + across * std::cos(angle), centre.y + down * std::sin(angle)};
    };
    for (int side = 0; side < sides; ++side) stroke(corner(side), corner(side + 1), colour, solid_line);
    last_ = centre;
}

// Each edge is a filled box one pixel thick, so clipping happens edge by edge and a cut box gets
// no false border.
void Graphics::box(PixelBox box, int colour) {
    filled_box({box.left, box.top, box.right, box.top}, colour);
    filled_box({box.left, box.bottom, box.right, box.bottom}, colour);
    filled_box({box.left, box.top, box.left, box.bottom}, colour);
    filled_box({box.right, box.top, box.right, box.bottom}, colour);
}

void Graphics::filled_box(PixelBox box, int colour) {
    // After clipping, a box that is inside out or wholly outside has left > right or top > bottom,
    // and nothing is filled.
    const int left = std::max({box.left, viewport_.left, 0});
    const int right = std::min({box.right, viewport_.right, ScreenMemory::width - 1});
    const int top = std::max({box.top, viewport_.top, 0});
    const int bottom = std::min({box.bottom, viewport_.bottom, memory_.height() - 1});
    for (int y = top; y <= bottom && left <= right; ++y) {
        std::fill_n(&memory_.pixels[y * ScreenMemory::width + left], right - left + 1, memory_.drawable(colour));
    }
    if (left <= right && top <= bottom) memory_.forget_numbers_over(left, top, right, bottom);
}

void Graphics::draw_number(std::string_view number, std::string_view strokes) {
    // The measuring exists only for this one draw string; other strokes find `inking_` empty.
    inking_.emplace();
    draw(strokes);
    const Inking inked = *inking_;
    inking_.reset();
    // A string that made no stroke leaves the box inside out, which the comparison of left and
    // right rules out.
    const bool noted = !inked.cut && inked.box.left <= inked.box.right && number.size() <= DrawnNumber::longest &&
                       memory_.number_count < std::ssize(memory_.numbers);
    if (!noted) return;
    DrawnNumber& drawn = memory_.numbers[memory_.number_count++];
    drawn = {static_cast<std::int16_t>(inked.box.left),
             static_cast<std::int16_t>(inked.box.top),
             static_cast<std::int16_t>(inked.box.right),
             static_cast<std::int16_t>(inked.box.bottom),
             memory_.drawable(pen_colour_),
             static_cast<std::uint8_t>(number.size())};
    std::ranges::copy(number, drawn.characters.begin());
}

void Graphics::draw(std::string_view commands) {
    // Starting on a whole pixel keeps repeated strokes from rounding to different lengths.
    last_ = {std::floor(last_.x + 0.5), std::floor(last_.y + 0.5)};
    bool move_only = false;
    bool come_back = false;
    while (!commands.empty()) {
        const char letter = commands.front();
        commands.remove_prefix(1);
        if (letter == 'B') move_only = true;
        if (letter == 'N') come_back = true;
        if (letter == 'C') pen_colour_ = take_argument(commands);
        if (letter == 'S') pen_scale_ = take_argument(commands);
        const auto* direction = std::ranges::find(draw_directions, letter, &DrawDirection::letter);
        // Other letters and spaces are skipped, and a pending B or N outlasts them: in "BC2U5" the
        // B still applies to the U.
        if (direction == draw_directions.end()) continue;

        // At scale 4, "R10" moves 10 pixels; after "S2" it moves 5. Lengths are pixels whatever
        // the world window, and the two capped numbers multiply without overflowing an int.
        const double length = take_argument(commands) * pen_scale_ / 4.0;
        const Spot end{last_.x + direction->x * length, last_.y + direction->y * length};
        if (!move_only) stroke(last_, end, pen_colour_, solid_line);
        if (!come_back) last_ = end;
        move_only = come_back = false;
    }
}

void Graphics::xor_image(double x, double y, std::span<const std::string_view> rows) {
    const Spot corner = to_pixels(x, y);
    if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
    int pixel_y = nearest_pixel(corner.y);
    for (const std::string_view row : rows) {
        int pixel_x = nearest_pixel(corner.x);
        for (const char mark : row) {
            // Flipping the lowest bit turns colour 3 into 2 and back again. Marks other than "X"
            // leave their pixel alone but still take up its place.
            if (mark == 'X' && visible(pixel_x, pixel_y)) memory_.pixels[pixel_y * ScreenMemory::width + pixel_x] ^= 1;
            ++pixel_x;
        }
        ++pixel_y;
    }
}

}  // namespace vorentis
