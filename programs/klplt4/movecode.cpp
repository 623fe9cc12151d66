/*
 * Codes pen moves, text, circles, windows and dash patterns as printable characters and sends them
 * in framed blocks. The public methods of MoveStream add commands to block_ through command and
 * vector, and MOVEBLOCK frames and sends it when it is nearly full or when forced. Moves are
 * relative, so position_ has to follow the pen step for step, while pen_down_ spares repeated pen
 * commands. The constructor sends the initialisation block before any command can be added.
 */
#include "programs/klplt4/movecode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorentis::klplt4 {
namespace {

constexpr int steps_per_inch = 2032;
constexpr long longest_move = 32767;
constexpr int base = 95;
constexpr std::size_t block_limit = 80;

constexpr const char* initialisation_block = "  000\x02 !  !'~(!(\"$(#*($! -(%$#! - - -(&! -$!)!\x03PLOTTING BEGINS";
constexpr const char* end_block = "\x02 !!*8$!)!( \x03";

enum Command {
    search_address = 1,
    pen_down = 2,
    pen_up = 3,
    pen_select = 4,
    symbol_string = 5,
    symbol_size = 6,
    arc = 12,
    dash_pattern = 13,
    extended = 14,
};

/// By the number of digits of the second component (rows: 3 up to 3 down) and of the first (3 back to 3 forward).
constexpr int move_commands[7][7] = {
    {17, 41, 45, 28, 44, 40, 16},  //
    {49, 21, 57, 32, 56, 20, 48},  //
    {53, 61, 25, 36, 24, 60, 52},  //
    {29, 33, 37, 0, 38, 34, 30},   //
    {55, 63, 27, 39, 26, 62, 54},  //
    {51, 23, 59, 35, 58, 22, 50},  //
    {19, 43, 47, 31, 46, 42, 18},
};

char code(long value) { return static_cast<char>(value + ' '); }

long sign(long value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// Zero gives no digits at all, which move_code reads as no component in that direction. 2032 is 21
// * 95 + 37 and becomes the characters 5 and E.
std::string digits_of(long value) {
    std::string digits;
    for (value = std::abs(value); value > 0; value /= base) digits.insert(digits.begin(), code(value % base));
    return digits;
}

long steps_in(double inches) { return std::lround(inches * steps_per_inch); }

}  // namespace

std::string move_code(Steps move) {
    const std::string x = digits_of(move.x);
    const std::string y = digits_of(move.y);
    if (x.empty() && y.empty()) return {};
    require(x.size() <= 3 && y.size() <= 3, Fault::overflow);
    // One inch forward, {2032, 0}, takes row 3 and column 5, which is command 34, and gives B5E.
    return code(move_commands[3 - sign(move.y) * std::ssize(y)][3 + sign(move.x) * std::ssize(x)]) + x + y;
}

MoveStream::MoveStream(SendBlock send) : send_(std::move(send)) { send_(initialisation_block); }

void MoveStream::move_to(BedPoint point) {
    set_pen(false);
    go_to(point);
}

void MoveStream::draw_to(BedPoint point) {
    set_pen(true);
    go_to(point);
}

void MoveStream::select_pen(int pen) {
    command({pen_select, pen});
    MOVEBLOCK(false);
    command({pen_up});
    pen_down_ = false;
    MOVEBLOCK(false);
}

void MoveStream::text(BedPoint at, double height, bool turned, const std::string& text) {
    move_to(at);
    const long size = std::lround(std::floor(std::abs(steps_per_inch * height * 16) / 15 + 0.5));
    // The size stays in one block with its text, unless the text would not fit.
    command({extended, 8, symbol_size});
    block_ += move_code(turned ? Steps{0, -size} : Steps{size, 0});

    // The plotter moves on by 15/16 of the size for each character, rounded down.
    const long length = std::ssize(text);
    if (turned) {
        // The position falls here, so rounding down means the larger step: at size 325 it is 305
        // for each character, against 304 along the first axis.
        position_.y -= (size * 15 + 15) / 16 * length;
    } else {
        position_.x += size * 15 / 16 * length;
    }
    if (block_.size() + length + 2 >= block_limit) MOVEBLOCK(true);
    command({symbol_string, static_cast<int>(length)});
    block_ += text;
    MOVEBLOCK(false);
}

void MoveStream::circle(BedPoint centre, double start) {
    move_to({centre.x + start, centre.y});
    const long to_centre = steps_in(-start);
    command({arc, 5});
    vector({to_centre, 0});
    // The vector above is an operand of the arc, so position_ takes on one step towards the centre
    // and not the whole length.
    position_.x += sign(to_centre);
}

void MoveStream::window(BedPoint low, BedPoint high) {
    // The corners are marked by moving the raised pen to them, so its place is kept in steps for
    // the exact way back.
    const Steps before = position_;
    move_to(low);
    command({extended, 30, 0, 0});
    move_to(high);
    command({extended, 30, 0, 1});
    MOVEBLOCK(false);
    go_to(before);
}

void MoveStream::line_pattern(std::span<const double> lengths, double factor) {
    if (lengths.empty()) {
        command({dash_pattern, 1});
        MOVEBLOCK(false);
        return;
    }
    // A pattern starts in an empty block and ends with a forced send, so no other command shares
    // its block.
    flush();
    command({dash_pattern, static_cast<int>(lengths.size())});
    for (std::size_t i = 0; i + 1 < lengths.size(); i += 2) {
        vector({steps_in(lengths[i] * factor), steps_in(lengths[i + 1] * factor)});
    }
    MOVEBLOCK(true);
}

void MoveStream::flush() {
    if (!block_.empty()) MOVEBLOCK(true);
}

void MoveStream::end_of_plot() {
    set_pen(false);
    if (block_.size() > 1) {
        MOVEBLOCK(true);
        command({search_address});
        block_ += "199";
    }
    MOVEBLOCK(true);
}

void MoveStream::command(std::initializer_list<int> codes) {
    for (const int value : codes) block_ += code(value);
}

void MoveStream::set_pen(bool down) {
    if (down == pen_down_) return;
    pen_down_ = down;
    command({down ? pen_down : pen_up});
    MOVEBLOCK(false);
}

// Rounding the point itself, not the distance to it, keeps rounding errors from adding up over
// many moves.
void MoveStream::go_to(BedPoint point) { go_to(Steps{steps_in(point.x), steps_in(point.y)}); }

void MoveStream::go_to(Steps target) {
    while (target.x != position_.x || target.y != position_.y) {
        Steps move{target.x - position_.x, target.y - position_.y};
        if (const long longer = std::max(std::abs(move.x), std::abs(move.y)); longer > longest_move) {
            // Both components shrink alike, so the direction holds to within a step. {40000,
            // 10000} goes as {32767, 8191}, then {7233, 1809}.
            move = {move.x * longest_move / longer, move.y * longest_move / longer};
        }
        position_ = {position_.x + move.x, position_.y + move.y};
        vector(move);
    }
}

void MoveStream::vector(Steps steps) {
    block_ += move_code(steps);
    MOVEBLOCK(false);
}

/// Sends the block once a further command might not fit, or when forced. Forcing an empty one ends the plot.
void MoveStream::MOVEBLOCK(bool forced) {
    if (!forced && block_.size() <= block_limit - 10) return;
    // block_ is emptied before send_ runs, so a send that throws does not leave the old commands
    // to go out again.
    send_(block_.empty() ? end_block : "\x02 " + std::exchange(block_, {}) + "\n\x03");
}

}  // namespace vorentis::klplt4
