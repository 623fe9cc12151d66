/*
 * Paints the frames of text screens, saves and restores what a box covers, and holds a few small
 * services for keyboard locks, pauses and the title picture. Frames are written cell by cell, so
 * the cursor and the present colours stay as they are. Where a title or command has to fit into a
 * border, the widths are worked out so that each row still fills 80 columns. A box and its saved
 * cells belong together: `KILLWIND` relies on the order in which `MAKEWIND` stored them.
 */
#include "lib/klulib/frames.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/shared_block.h"
#include "platform/values.h"

namespace vorentis {
namespace {

// With a wall and an outer blank at each side this makes 80 columns.
constexpr int inner_width = 76;

std::string repeated(std::string_view glyph, int count) {
    // A glyph is several bytes in the source but one on the screen, so it is converted before it
    // is repeated. A negative count gives an empty text.
    std::string text(std::max(count, 0), glyphs(glyph).front());
    return text;
}

/// Writes cells straight into the screen, leaving the cursor and the present colours alone.
class Painter {
public:
    Painter(Screen& screen, int foreground, int background)
        : screen_(screen), attribute_(static_cast<unsigned char>(background * 16 + foreground)) {}

    void put(int row, int column, std::string_view text) const {
        for (const char character : text)
            screen_.put(row, column++, {static_cast<unsigned char>(character), attribute_});
    }

    void frame_row(int row, std::string_view left, std::string_view fill, std::string_view right) const {
        put(row, 1, " " + glyphs(left) + repeated(fill, inner_width) + glyphs(right) + " ");
    }

    void sides_only(int row) const {
        put(row, 1, glyphs(" ║"));
        put(row, 79, glyphs("║ "));
    }

private:
    Screen& screen_;
    unsigned char attribute_;
};

/// The frame of a title screen, whose bands of two rows each keep what stands in them.
void banded_frame(const Painter& paint, int bands) {
    paint.put(1, 1, glyphs(" ╔") + repeated("═", 28) + glyphs("╡"));
    // The two pieces fill columns 1 to 31 and 49 to 80; columns 32 to 48 are not touched, so what
    // stands there stays.
    paint.put(1, 49, glyphs("╞") + repeated("═", 29) + glyphs("╗ "));
    int row = 2;
    for (int band = 0; band < bands; ++band) {
        // Only the walls are painted on these two rows. With two bands, rows 2, 3, 5 and 6 keep
        // their text and the rules fall on 4 and 7.
        paint.sides_only(row++);
        paint.sides_only(row++);
        paint.frame_row(row++, "╠", "═", "╣");
    }
    while (row < screen_rows) paint.frame_row(row++, "║", " ", "║");
    paint.frame_row(screen_rows, "╚", "═", "╝");
}

}  // namespace

void BORDER1(Screen& screen, int foreground, int background) { banded_frame({screen, foreground, background}, 1); }

void BORDER2(Screen& screen, int foreground, int background) { banded_frame({screen, foreground, background}, 2); }

void EDBORD(Screen& screen, int left, int right, int foreground, int background) {
    const Painter paint(screen, foreground, background);
    paint.frame_row(1, "╔", "═", "╗");
    // `left` and `right` are the lengths of border on either side of the gap, whose blanks make up
    // the rest of the row.
    paint.put(1, left + 3, glyphs("╡") + blanks(inner_width - 2 - left - right) + glyphs("╞"));
    for (int row = 2; row < screen_rows; ++row) paint.frame_row(row, "║", " ", "║");
    // This replaces the plain row 4 from the loop, so it has to come after it.
    paint.frame_row(4, "╟", "─", "╢");
    // The gap covers columns 6 to 75, which leaves room for a command bar of 68 columns from
    // column 7.
    paint.put(screen_rows, 1, glyphs(" ╚══╡") + blanks(70) + glyphs("╞══╝ "));
}

void EDITBORD(Machine& machine, std::string_view title) {
    const COMVAR& state = machine.state;
    const int spare = 72 - static_cast<int>(title.size());
    const int left = round_to_integer(spare * 0.5);
    // The second part is what the first leaves over, so an odd blank is not lost. A title of 12
    // has 60 spare and 30 on the left: the gap runs from column 34 to 47 and the title from 35 to
    // 46, with a blank on each side.
    EDBORD(machine.screen, left, spare - left, state.FGCOLOR, state.BGCOLOR);
    machine.screen.colour(state.HICOLOR, state.BGCOLOR);
    machine.screen.print_at(1, left + 5, title);
    machine.screen.colour(state.FGCOLOR, state.BGCOLOR);
}

WINBUF MAKEWIND(Screen& screen, TextBox box, int foreground, int background) {
    WINBUF covered{box, {}};
    const Painter paint(screen, foreground, background);
    const int inside = box.right - box.left - 1;
    for (int row = box.top; row <= box.bottom; ++row) {
        // Each row is copied before it is painted over; the other way round, the box itself would
        // be saved.
        for (int column = box.left; column <= box.right; ++column) covered.cells.push_back(screen.cell(row, column));
        paint.put(row, box.left, glyphs("║") + blanks(inside) + glyphs("║"));
    }
    paint.put(box.top, box.left, glyphs("╔") + repeated("═", inside) + glyphs("╗"));
    paint.put(box.bottom, box.left, glyphs("╚") + repeated("═", inside) + glyphs("╝"));
    return covered;
}

// Reads the cells row by row from the left, as they were stored, and puts back characters and
// colours alike.
void KILLWIND(Screen& screen, const WINBUF& covered) {
    auto cell = covered.cells.begin();
    for (int row = covered.box.top; row <= covered.box.bottom; ++row) {
        for (int column = covered.box.left; column <= covered.box.right; ++column) screen.put(row, column, *cell++);
    }
}

void CAPLOCK(Machine& machine, bool on) { machine.keyboard.locks.caps_lock = on; }

void NUMLOCK(Machine& machine, bool on) { machine.keyboard.locks.num_lock = on; }

void PAUSE(Machine& machine, int seconds) {
    // Taking off the milliseconds already gone ends the pause on a full second: 2 seconds asked
    // for at .300 wait 1700 ms.
    if (seconds > 0) machine.clock.pause(std::chrono::milliseconds(1000 * seconds - machine.clock.now().millisecond));
}

void CALCPIC(Machine& machine) {
    // TITLEPIC: a road that runs to the horizon between two cut slopes.
    constexpr int horizon = 70;
    constexpr int foot = 199;
    constexpr int dashed = 0xFF00;
    Graphics& graphics = machine.graphics;
    machine.screen.clear();
    graphics.reset();
    graphics.box({0, 0, 639, foot}, 1);
    graphics.line(320, horizon, 320, foot, 1, dashed);
    // Each side is the mirror image of the other about column 320.
    for (const int side : {-1, 1}) {
        // Every edge is 20 times nearer to the middle at the horizon than at the foot, 13 against
        // 260, which gives the perspective.
        for (const int edge : {150, 190, 260})
            graphics.line(320 + side * edge / 20.0, horizon, 320 + side * edge, foot, 1);
        graphics.line(320, horizon, 320 + side * 40, horizon, 1);
        // The slope goes on from the end of the line before, so these three calls must keep their
        // order.
        graphics.line_to(320 + side * 130, 35, 1);
        graphics.line_to(320 + side * 320, 20, 1);
    }
}

}  // namespace vorentis
