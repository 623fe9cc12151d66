/*
 * Spoils the contents of a file by chance, choosing between swapped numbers, moved lines and blind
 * changes to the bytes. damaged() decides once whether it holds text or binary records, then deals
 * out accidents that each work on the result of the last. All chance comes from the caller's Dice,
 * so the same contents and seed give the same damage, and a change in the order of draws changes
 * what a seed stands for. The helpers that pick a position need contents that are not empty.
 */
#include "tests/fuzz/damage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace vorentis::fuzz {
namespace {

// Zero stands here three times to come up more often. Others lie at or past the limits of 16-bit,
// 32-bit, single and double numbers.
constexpr const char* odd_numbers[] = {
    "0",    "0",     "0",      "1",     "-1",     "2",     "3",   "10",        "11",  "16",   "99",   "100",
    "-100", "999",   "1000",   "32767", "-32768", "65536", "1E7", "-1E7",      "3E9", "1E15", "1E20", "-1E30",
    "3E38", "1D300", "-1D300", "1E-9",  "1D-300", "1E999", ".5",  "1.5707963", "NAN", "\"\"", ""};

struct Span {
    std::size_t start, length;
};

// Finds the longest runs of the given characters: with digits and signs, "a12,-3" gives {1, 2} and
// {4, 2}. A run at the very end yields npos, which min turns into the text's size.
std::vector<Span> spans_of(const std::string& text, const char* characters) {
    std::vector<Span> spans;
    for (auto at = text.find_first_of(characters); at != text.npos; at = text.find_first_of(characters, at)) {
        const std::size_t end = std::min(text.find_first_not_of(characters, at), text.size());
        spans.push_back({at, end - at});
        at = end;
    }
    return spans;
}

void change_number(std::string& text, Dice& dice) {
    const std::vector<Span> numbers = spans_of(text, "-.0123456789");
    if (numbers.empty()) return;
    // The counts and flags on which the rest depends come first.
    const Span place =
        numbers[dice.below(dice.percent(25) ? std::min<std::size_t>(numbers.size(), 8) : numbers.size())];
    const Span other = dice.one_of(numbers);
    std::string value = dice.percent(75) ? dice.one_of(odd_numbers) : text.substr(other.start, other.length);
    // Padding on the left keeps later columns in place when the new value is shorter; a longer one
    // pushes them along.
    if (value.size() < place.length) value.insert(0, place.length - value.size(), ' ');
    text.replace(place.start, place.length, value);
}

void move_line(std::string& text, Dice& dice) {
    // Without an earlier newline rfind returns npos, and adding 1 wraps it to 0, the start of the
    // first line.
    const auto line_start = [&] { return text.rfind('\n', dice.below(text.size())) + 1; };
    const std::size_t start = line_start();
    const std::string line = text.substr(start, text.find('\n', start) - start + 1);
    // The two draws are independent: a copy without the erase doubles the line (35 in 100), an
    // erase without a copy drops it (15 in 100).
    if (dice.percent(70)) text.insert(dice.percent(50) ? start : line_start(), line);
    if (dice.percent(50)) text.erase(start, line.size());
}

template <class Number>
void overwrite(std::string& bytes, Dice& dice, Number value) {
    if (bytes.size() < sizeof value) return;
    std::size_t at = dice.below(bytes.size() - sizeof value + 1);
    // The unused ends of the records are zeros, and are never looked at.
    for (int tries = 0; tries < 10 && bytes[at] == 0; ++tries) at = dice.below(bytes.size() - sizeof value + 1);
    // Rounding down to an even offset lines the value up with 16-bit words and cannot push it past
    // the end: from 5 a float covers bytes 4 to 7.
    std::memcpy(&bytes[at & ~1U], &value, sizeof value);
}

void change_binary_number(std::string& bytes, Dice& dice) {
    using Single = std::numeric_limits<float>;
    // The explicit type matters, because overwrite writes as many bytes as its value has: two
    // here, where plain int literals would make it four.
    if (dice.percent(25))
        return overwrite(bytes, dice, dice.one_of<std::int16_t>({0, 1, -1, 2, 41, 999, 32767, -32768}));
    overwrite(bytes, dice,
              dice.one_of({0.0F, 100.0F, -50.0F, 1e7F, -3e9F, 1e20F, 1e-30F, Single::max(), Single::lowest(),
                           Single::infinity(), Single::quiet_NaN()}));
}

void damage_blindly(std::string& bytes, Dice& dice) {
    const std::size_t at = dice.below(bytes.size());
    switch (dice.below(6)) {
    case 0: bytes.resize(dice.percent(20) ? 0 : at); break;
    case 1: bytes.erase(at, dice.between(1, 20)); break;
    case 2:
        bytes.insert(at, dice.one_of({1, 3, 300}), dice.one_of({'9', ' ', '"', ',', '#', 'S', 'O', '\n', '\0'}));
        break;
    case 3: bytes += bytes.substr(at); break;
    // Takes two of the six draws, so a single changed byte is the likeliest blind accident.
    default: bytes[at] = static_cast<char>(dice.below(256));
    }
}

}  // namespace

std::string damaged(std::string contents, Dice& dice) {
    // Settled before the first accident, since a blind one may put a zero byte into a text.
    const bool is_text = contents.find('\0') == contents.npos;
    // Stops once a cut has left nothing, as below(0) would divide by zero.
    for (int accidents = dice.one_of({1, 1, 2, 3}); accidents > 0 && !contents.empty(); --accidents) {
        const int kind = dice.below(100);
        if (kind < 20) {
            damage_blindly(contents, dice);
        } else if (!is_text) {
            change_binary_number(contents, dice);
        } else {
            // Out of 100 accidents to a text, about 20 are blind, 10 move a line and 70 change a
            // number.
            kind < 30 ? move_line(contents, dice) : change_number(contents, dice);
        }
    }
    return contents;
}

}  // namespace vorentis::fuzz
