/*
 * Plays plotter streams back into a Paper, so that tests can compare what different plotters would
 * draw. Each of the three readers strips commands off the front of a string_view and drives a
 * Carriage, which holds the pen, its position and the lines, texts and windows recorded so far.
 * Positions are turned into inches before they reach the Carriage, so clipping and joining of
 * lines work alike for all. Input the parsing helpers cannot make sense of throws, which fails the
 * test instead of losing part of a drawing.
 */
#include "tests/lib/plot/stream_readers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

namespace vorentis {
namespace {

/// The part of a segment inside a window, by halving: the ends of a straight piece of it are found to a hundred
/// thousandth of an inch. Nothing when no part lies inside.
std::optional<std::pair<Spot, Spot>> inside(Spot from, Spot to, const Spots& window) {
    // The corners may come in either order, and the small margin keeps points that lie on the
    // edge.
    const auto within = [&](Spot spot) {
        const auto between = [](double value, double a, double b) {
            return value >= std::min(a, b) - 1e-9 && value <= std::max(a, b) + 1e-9;
        };
        return between(spot.x, window[0].x, window[1].x) && between(spot.y, window[0].y, window[1].y);
    };
    const auto at = [&](double t) { return Spot{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)}; };
    constexpr int samples = 1000;
    std::optional<int> first, last;
    // A window is convex, so the samples inside it form one run and its first and last are enough.
    // A piece is found only if it holds one of the 1001 samples.
    for (int i = 0; i <= samples; ++i) {
        if (!within(at(1.0 * i / samples))) continue;
        if (!first) first = i;
        last = i;
    }
    if (!first) return std::nullopt;
    // Halves the gap between a parameter known to be inside and one known to be outside. Returning
    // the inner one keeps the result within the window.
    const auto edge = [&](double in, double out) {
        for (int step = 0; step < 40; ++step) {
            const double middle = (in + out) / 2;
            (within(at(middle)) ? in : out) = middle;
        }
        return at(in);
    };
    const Spot start = *first == 0 ? from : edge(*first * 1.0 / samples, (*first - 1) * 1.0 / samples);
    // An end that is inside is returned as given, not recomputed, because Carriage::go compares it
    // with its target for exact equality.
    const Spot end = *last == samples ? to : edge(*last * 1.0 / samples, (*last + 1) * 1.0 / samples);
    return std::pair(start, end);
}

struct Carriage {
    Paper paper;
    Spot at;
    int pen = 0;
    bool down = false;
    // True while the last line recorded for the pen ends exactly where the carriage stands, so
    // that the next move can extend it.
    bool drawing = false;

    void lift() { down = drawing = false; }
    /// The plotter clips what it draws to its last window.
    void go(Spot to) {
        if (down) {
            // A window with one corner so far, as read_movecode leaves it between its two corner
            // commands, does not clip yet.
            const bool windowed = !paper.windows.empty() && paper.windows.back().size() == 2;
            const auto part = windowed ? inside(at, to, paper.windows.back()) : std::pair(at, to);
            if (part) {
                // A new line starts after a lift, after a move cut short by the window, or when
                // the line comes back in through its edge. Otherwise the points join the line
                // already open.
                if (!drawing || !(part->first == at)) paper.lines[pen].push_back({part->first});
                paper.lines[pen].back().push_back(part->second);
            }
            drawing = part && part->second == to;
        }
        at = to;
    }
    void write(const std::string& text) { paper.texts[trimmed(text)].push_back(at); }
};

// Stops at the first thing that is not a number. An empty result is how the readers recognise a
// command without coordinates.
std::vector<double> numbers_in(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number = 0; in >> number;) numbers.push_back(number);
    return numbers;
}

double mapped(double value, double from_low, double from_high, double to_low, double to_high) {
    return to_low + (value - from_low) * (to_high - to_low) / (from_high - from_low);
}

/// Takes the text up to a character, and the character.
std::string take_until(std::string_view& rest, char end) {
    const std::size_t length = rest.find(end);
    if (length == std::string_view::npos) throw std::runtime_error("unfinished: " + std::string(rest));
    std::string taken(rest.substr(0, length));
    rest.remove_prefix(length + 1);
    return taken;
}

// Leaves the text untouched when the prefix does not match, so calls can be chained with || to try
// one form after another.
bool take(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

int take_code(std::string_view& rest) {
    const int code = rest.at(0) - ' ';
    rest.remove_prefix(1);
    return code;
}

/// The low two bits of a move's code are its quadrant or its axis, and the rest the digits of its components.
Spot take_move(std::string_view& rest) {
    const int code = take_code(rest);
    // Moves start at code 16 and take four codes a kind, so the twelve kinds cover codes 16 to 63.
    const int kind = code / 4 - 4;
    const int quadrant = code % 4;
    constexpr int digits[12][2] = {{3, 3}, {2, 2}, {1, 1}, {3, 3}, {2, 2}, {1, 1},
                                   {2, 3}, {1, 3}, {3, 2}, {3, 1}, {1, 2}, {2, 1}};
    if (kind < 0 || kind > 11) throw std::runtime_error("no move: " + std::to_string(code));
    const auto component = [&](int axis, int sign) {
        double steps = 0;
        // Digits are in base 95, highest first, and 2032 steps make an inch: digits 21 and 37 give
        // 21 * 95 + 37 = 2032, one inch. A component with sign 0 takes no digits from the stream.
        for (int i = 0; sign != 0 && i < digits[kind][axis]; ++i) steps = steps * 95 + take_code(rest);
        return sign * steps / 2032;
    };
    const bool on_axis = kind >= 3 && kind <= 5;
    // Taken in a statement of its own, before the other axis, because the digits of x come first
    // in the stream.
    const double x = component(0, on_axis ? std::array{0, -1, 1, 0}[quadrant] : std::array{1, -1, 1, -1}[quadrant]);
    return {x, component(1, on_axis ? std::array{1, 0, 0, -1}[quadrant] : std::array{1, 1, -1, -1}[quadrant])};
}

std::string movecode_commands(std::string_view stream) {
    std::string commands;
    while (!stream.empty()) {
        const std::string line = take_until(stream, '\r');
        take(stream, "\n");
        if (line.size() > 84) throw std::runtime_error("the block is too long: " + line);
        // Drops the two characters of framing at each end and skips lines without it. Blocks are
        // joined before parsing, so a command may run from one into the next.
        if (line.starts_with("\x02 ") && line.ends_with("\n\x03")) commands += line.substr(2, line.size() - 4);
    }
    return commands;
}

}  // namespace

Paper read_hpgl(const std::string& stream) {
    Carriage carriage;
    std::vector<double> corners;
    std::vector<double> user;
    for (std::string_view rest = stream; !rest.empty();) {
        // This request has no semicolon after it and a label ends with \x03, so both must be taken
        // before the text is split at semicolons.
        if (take(rest, "\x1b.B")) continue;
        if (take(rest, "LB")) {
            carriage.write(take_until(rest, '\x03'));
            continue;
        }
        const std::string command = take_until(rest, ';');
        const std::string name = command.substr(0, 2);
        const std::vector<double> n = numbers_in(command.substr(2));
        // Without a user scale, moves are ignored until the next SC. That keeps the
        // PA-20000,-20000 sent between sheets out of the drawing.
        if (name == "IN") user.clear();
        if (name == "IP") corners = n;
        if (name == "SC") user = n;
        if (name == "IW") carriage.paper.windows.push_back({{n[0] / 1016, n[1] / 1016}, {n[2] / 1016, n[3] / 1016}});
        if (name == "SP") carriage.pen = n[0];
        if (name == "PU") carriage.lift();
        if (name == "PD") carriage.down = true;
        // Runs after the pen has been raised or lowered, so coordinates given with PU or PD are
        // travelled in the new state.
        if (name[0] == 'P' && !n.empty() && !user.empty()) {
            carriage.go({mapped(n[0], user[0], user[1], corners[0], corners[2]) / 1016,
                         mapped(n[1], user[2], user[3], corners[1], corners[3]) / 1016});
        }
    }
    return carriage.paper;
}

Paper read_dmpl(const std::string& stream) {
    Carriage carriage;
    // The first four numbers are the window in user units, the last four the same window on paper
    // in thousandths of an inch.
    std::vector<double> w{0, 0, 1, 1, 0, 0, 1, 1};
    Spot origin;
    Spot at;
    bool relative = false;
    for (std::string_view rest = stream; !rest.empty();) {
        if (take(rest, " ") || take(rest, "\r\n") || take(rest, ";:I0D 0 ") || take(rest, "ER ") || take(rest, "EF ")) {
            continue;
        }
        if (take(rest, "S14+") || take(rest, "S24+")) {
            carriage.write(take_until(rest, '_'));
            continue;
        }
        // A name is the longest run of these letters, so CC is read as one command. Labels begin
        // with S, which is not among them, and must be taken earlier.
        const std::string name(rest.substr(0, rest.find_first_not_of("ACDELOPRUWZ")));
        if (name.empty()) throw std::runtime_error("no command: " + std::string(rest.substr(0, 20)));
        take(rest, name);
        const std::string arguments(rest.substr(0, rest.find_first_not_of("0123456789-, ")));
        take(rest, arguments);
        const std::vector<double> n = numbers_in(arguments);
        if (name == "P") carriage.pen = n[0];
        if (name == "U") carriage.lift();
        if (name == "D") carriage.down = true;
        if (name == "O") origin = at;
        // A new window also cancels any origin set by O.
        if (name == "W") {
            w = n;
            origin = {};
            carriage.paper.windows.push_back({{w[4] / 1000, w[5] / 1000}, {w[6] / 1000, w[7] / 1000}});
        }
        if (name == "A" || name == "R") relative = name == "R";
        if ((name == "A" || name == "R") && !n.empty()) {
            // The position stays in user units with the origin included, so a relative move adds
            // to it directly. Only the first pair of numbers is read.
            at = {(relative ? at.x : origin.x) + n[0], (relative ? at.y : origin.y) + n[1]};
            carriage.go({mapped(at.x, w[0], w[2], w[4], w[6]) / 1000, mapped(at.y, w[1], w[3], w[5], w[7]) / 1000});
        }
    }
    return carriage.paper;
}

Paper read_movecode(const std::string& stream) {
    Carriage carriage;
    Spot letter;
    const auto step = [&](Spot by) { carriage.go({carriage.at.x + by.x, carriage.at.y + by.y}); };
    const std::string commands = movecode_commands(stream);
    for (std::string_view rest = commands; !rest.empty();) {
        // Codes from 16 up are moves and carry their own digits; the lower ones are commands,
        // handled below.
        if (rest.front() >= ' ' + 16) {
            step(take_move(rest));
            continue;
        }
        switch (take_code(rest)) {
        case 1: rest.remove_prefix(3); break;
        case 2: carriage.down = true; break;
        case 3: carriage.lift(); break;
        case 4: carriage.pen = take_code(rest); break;
        case 5: {
            const int length = take_code(rest);
            carriage.write(std::string(rest.substr(0, length)));
            rest.remove_prefix(length);
            // The advance is 15/16 of the letter size in whole steps, rounded down: 0.3 inch is
            // 610 steps, and 571.875 becomes 571 a letter. Rounding each letter before multiplying
            // by the length matters for long texts.
            const auto advance = [&](double size) { return std::floor(std::round(size * 2032) * 15 / 16) / 2032; };
            step({advance(letter.x) * length, advance(letter.y) * length});
            break;
        }
        case 6: letter = take_move(rest); break;
        case 12:
            take_code(rest);
            // Only the sign of the move's x counts, and it shifts the carriage by one step.
            // Setting the position directly, not through go(), keeps the shift from being drawn.
            carriage.at.x += std::copysign(1.0 / 2032, take_move(rest).x);
            break;
        case 13:
            // The count is in components, two to a move. The moves are read only to get past them.
            for (int pairs = take_code(rest) / 2; pairs > 0; --pairs) take_move(rest);
            break;
        case 14:
            // Corners are taken from where the carriage stands, so the stream must move there
            // first. The second corner completes the window opened by the first and cannot come
            // before it.
            if (take(rest, ">  "))
                carriage.paper.windows.push_back({carriage.at});
            else if (take(rest, "> !"))
                carriage.paper.windows.back().push_back(carriage.at);
            else
                take_code(rest);
            break;
        default: throw std::runtime_error("no command before " + std::string(rest.substr(0, 20)));
        }
    }
    return carriage.paper;
}

}  // namespace vorentis
