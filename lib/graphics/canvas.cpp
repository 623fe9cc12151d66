/*
 * Holds the screen in graphics mode for the life of one object. Construction saves the text
 * screen, finds the best mode, draws the frame and then makes the picture the viewport;
 * destruction undoes this in reverse. The display found at the start decides pixel positions,
 * colours and line styles from then on. Meanwhile the `Frame` borrows colours from here, so it
 * must outlive the object.
 */
#include "lib/graphics/canvas.h"

#include <algorithm>
#include <array>
#include <exception>

#include "lib/graphics/lettering.h"

namespace vorentis {
namespace {

// clang-format off
constexpr std::array<std::string_view, 11> cga_arrow{
    "...........",
    "XX.........",
    "XXXX.......",
    "XXXXXXX....",
    "XXXXXXXXXX.",
    "XXXXXX.....",
    "XX...XX....",
    "......XX...",
    ".......XX..",
    "........XX.",
    ".........XX",
};

constexpr std::array<std::string_view, 16> ega_arrow{
    ".........",
    "XX.......",
    "XXX......",
    "XXXX.....",
    "XXXXX....",
    "XXXXXX...",
    "XXXXXXX..",
    "XXXXXXXX.",
    "XXXXX....",
    "X..XX....",
    "....XX...",
    "....XX...",
    ".....XX..",
    ".....XX..",
    "......XX.",
    "......XX.",
};
// clang-format on

bool try_mode(Screen& screen, VideoMode mode, int page = 0) {
    // A refused mode counts as an answer here, not as an error, which lets `GRAPHMODE` work down
    // from the best mode.
    try {
        screen.set_mode(mode, page);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void set_palette(Graphics& graphics, Adapter display) {
    if (display == Adapter::ega_two_pages) {
        graphics.palette(15, 1);
        graphics.palette(12, 3);
        graphics.palette(1, 63);
        graphics.palette(3, 60);
    } else if (display == Adapter::ega_one_page) {
        graphics.palette(1, 15);
        graphics.palette(3, 12);
    }
}

}  // namespace

// The swap is its own inverse: 15 gives 1, and 1 gives 15. Other colours pass unchanged.
int palette_twin(int colour) {
    switch (colour) {
    case 15: return 1;
    case 12: return 3;
    case 1: return 15;
    case 3: return 12;
    default: return colour;
    }
}

Adapter GRAPHMODE(Screen& screen) {
    // Page 1 of the low mode is only a probe; the second call then enters the mode that is really
    // used.
    if (try_mode(screen, VideoMode::ega_low, 1) && try_mode(screen, VideoMode::ega)) return Adapter::ega_two_pages;
    if (try_mode(screen, VideoMode::ega)) return Adapter::ega_one_page;
    // This last resort is not caught, so a screen without any graphics mode ends in an error for
    // the caller.
    screen.set_mode(VideoMode::cga);
    return Adapter::cga;
}

// Members are initialised in the order of their declaration, and that order matters:
// `text_screen_` must copy the text cells before `GRAPHMODE` changes the mode.
Canvas::Canvas(Frame& frame, const Layout& layout)
    : frame(frame),
      graphics_(frame.machine.graphics),
      layout_(layout),
      text_screen_(
          MAKEWIND(frame.screen, {1, 1, screen_rows, screen_columns}, frame.state.FGCOLOR, frame.state.BGCOLOR)),
      display_(GRAPHMODE(frame.screen)),
      exceptions_at_start_(std::uncaught_exceptions()) {
    GRFRAME();
    SETVIEW();
    frame.graphic_colours = text_colours();
    frame.normal_colour();
}

Canvas::~Canvas() {
    // This comes before the early return, so that the `Frame` drops the graphic colours after an
    // error too.
    frame.graphic_colours.reset();
    // After an error or a hang-up the last picture stays: whoever comes next draws a screen of its own.
    if (std::uncaught_exceptions() > exceptions_at_start_) return;
    // The text mode has to be back before the saved cells are written into it.
    frame.screen.set_mode(VideoMode::text);
    frame.normal_colour();
    KILLWIND(frame.screen, text_screen_);
}

Field::Colours Canvas::text_colours() const {
    if (display_ == Adapter::ega_one_page) return {2, 0, 1};
    const COMVAR& state = frame.state;
    // Colour 0 would vanish on the black ground, so the background colour stands in for it:
    // foreground 0 on background 7 gives 7.
    const auto on_black = [&](int colour) { return palette_twin(colour != 0 ? colour : state.BGCOLOR); };
    return {on_black(state.FGCOLOR), 0, on_black(state.HICOLOR)};
}

void Canvas::GRFRAME() {
    graphics_.reset();
    set_palette(graphics_, display_);

    const PixelBox edge = pixels_of(layout_.border);
    graphics_.box(edge, frame_colour());
    // Pixels are taller than wide, so the uprights take one line more to look as heavy.
    for (const int inset : {1, 2}) {
        graphics_.box({edge.left + inset, edge.top + 1, edge.right - inset, edge.bottom - 1}, frame_colour());
    }
    for (const ScreenArea& bar : layout_.bars) graphics_.filled_box(pixels_of(bar), frame_colour());

    graphics_.filled_box(pixels_of(layout_.logo_plate), frame_colour());
    const PixelBox start = pixels_of(layout_.logo_start);
    // The logo is drawn twice, one pixel apart, which thickens its upright strokes.
    for (const int shift : {0, 1}) {
        graphics_.move_to(start.left + shift, start.top);
        DRAWSTR(logo(frame.titles.product_word, !has_2_colours()));
    }
}

void Canvas::SETVIEW() {
    graphics_.viewport(pixels_of(layout_.picture));
    graphics_.clear_viewport();
}

void Canvas::draw_number(std::string_view number) { graphics_.draw_number(number, DRAWNUM(number)); }

// Drawing by exclusive-or means that a second call with the same point restores the picture
// exactly. A caller must therefore take the arrow away at its old place before it moves.
void Canvas::toggle_cursor(double x, double y) {
    if (has_2_colours()) {
        graphics_.xor_image(x, y, cga_arrow);
    } else {
        graphics_.xor_image(x, y, ega_arrow);
    }
}

void Canvas::show_command(int row, int column, std::string_view command) {
    const std::string letter(command.substr(0, 1));
    if (has_2_colours()) {
        frame.say(row, std::max(1, column - 2), "(" + letter + ")");
    } else {
        frame.stress(row, column, letter);
    }
    // The rest follows at the cursor, right after the letter. Using the letter's size instead of 1
    // keeps `substr` in range for an empty command.
    frame.screen.print(command.substr(letter.size()));
}

}  // namespace vorentis
