/*
 * Plays a random user at the console for a program that asks for keys. Each wait takes the next
 * key from a queue, and an empty queue is refilled by a decision based on the cursor, the prompt
 * and the letters on the screen. The keys of start() fill the queue first, so chance takes over
 * once they are used up. Decisions spend patience, and long after it has run out HangUp is thrown
 * to end the run.
 */
#include "tests/fuzz/random_user.h"

#include <algorithm>
#include <memory>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis::fuzz {
namespace {

// With patience at 0, 150 more decisions are allowed and the 151st throws HangUp.
constexpr int tries_to_leave = 150;

constexpr const char* extremes[] = {"0",         "0",      "0",    "1",     "-1",      ".001",     "-.001",
                                    ".01",       "-.01",   "90",   "99",    "100",     "-100",     "180",
                                    "360",       "999",    "9999", "-999",  "9999999", "-9999999", "99999.999",
                                    "-9999.999", "100000", ".",    "32768", "-"};
constexpr const char* words[] = {"NE",       "SW",        "NW",     "SE",     "AZ",       "DL",      "DR",     "AL",
                                 "AR",       "0D",        "90D",    "180D",   "45D30'",   "0D0'1\"", "12D",    "360D",
                                 "UNDERCUT", "OVERBREAK", "GROUND", "IN.TXT", "A,B \\..", "*",       "%#_^{}", "C:\\"};
constexpr Key moves[] = {keys::down, keys::down,  keys::down,  keys::down,    keys::up,        keys::up,   keys::left,
                         keys::left, keys::right, keys::right, keys::page_up, keys::page_down, keys::home, keys::end};

// Reads each run of digits and points, as negative if a minus sign stands directly before it:
// [-12.50 gives -12.5.
std::vector<double> numbers_in(const std::string& text) {
    std::vector<double> numbers;
    for (auto at = text.find_first_of("0123456789"); at != text.npos; at = text.find_first_of("0123456789", at)) {
        const std::size_t end = text.find_first_not_of("0123456789.", at);
        numbers.push_back(leading_number(text.substr(at, end - at)) * (at > 0 && text[at - 1] == '-' ? -1 : 1));
        at = end;
    }
    return numbers;
}

std::string key_text(Key key) {
    if (key == keys::enter) return ",";
    return key >= ' ' && key < 127 ? std::string(1, static_cast<char>(key)) : "<" + std::to_string(key) + ">";
}

}  // namespace

// Drops keys left over from before but keeps the record of pressed keys, so last_moves() can reach
// back over several starts, divided by bars. The opening v,E becomes Down, Enter, E.
void RandomUser::start(std::string_view opening, std::string_view commands) {
    ready_.clear();
    for (const char key : opening) {
        ready_.push_back(key == ',' ? keys::enter : key == 'v' ? keys::down : key == '>' ? keys::right : key);
    }
    commands_ = commands;
    pressed_ += " | ";
}

std::string RandomUser::last_moves() const {
    const auto seen = std::make_unique<ScreenMemory>();
    seen->cells = last_seen_;
    return seen->as_text() + "Last keys: " + pressed_.substr(std::max<long>(std::ssize(pressed_) - 300, 0));
}

Key RandomUser::wait_for_key() {
    // Saved before decide(), which may throw, so that last_moves() shows the screen he gave up on.
    last_seen_ = screen_.cells;
    if (ready_.empty()) decide();
    const Key key = ready_.front();
    ready_.pop_front();
    pressed_ += key_text(key);
    return key;
}

std::optional<Key> RandomUser::look_for_key() {
    return has_patience() && dice_.below(300) == 0 ? std::optional(keys::f1) : std::nullopt;
}

void RandomUser::decide() {
    if (--patience_ < -tries_to_leave) throw HangUp{};
    // Out of patience, he still goes on below 40 percent of the time, so that a question or field
    // in his way gets an answer.
    if (!has_patience() && dice_.percent(60)) return ready_.push_back(dice_.one_of({'E', 'E', 'E', 'E', 'Y', '*'}));

    const std::string row = row_text(std::clamp(screen_.cursor_row, 1, screen_rows));
    const std::size_t cursor = std::clamp(screen_.cursor_column, 1, screen_columns) - 1;
    // For the row A [12.5] with the cursor on the point, the bracket is at index 2, and
    // fill_field() gets A [12 as the text before and [12.5 as the shown value.
    const std::size_t bracket = row.rfind('[', cursor);
    if (!screen_.cursor_visible || dice_.percent(12)) {
        ready_.push_back(some_command());
    } else if (row.find("Y/N") != row.npos) {
        ready_.push_back(dice_.one_of({'Y', 'Y', 'N', '\r'}));
    } else if (bracket != row.npos && row.find(']', bracket) != row.npos) {
        fill_field(row.substr(0, cursor), row.substr(bracket, row.find(']', bracket) - bracket));
    } else {
        ready_.push_back(some_command());
    }
}

void RandomUser::type(std::string_view text) { ready_.insert(ready_.end(), text.begin(), text.end()); }

void RandomUser::fill_field(const std::string& before, const std::string& shown) {
    // The cursor stands at the start of an empty text field, but at the point of a number.
    const bool for_text = before.ends_with('[');
    // A number field never gets a word. A text field gets one about 56 percent of the time and a
    // number 19 percent, and is otherwise left as it is.
    if (dice_.percent(75)) type(for_text && dice_.percent(75) ? dice_.one_of(words) : some_number(shown));
    ready_.push_back(dice_.percent(92) ? keys::enter : some_command());
}

std::string RandomUser::some_number(const std::string& shown) {
    const int kind = dice_.below(100);
    if (kind < 15) return dice_.one_of(extremes);
    if (kind < 35) return std::to_string(dice_.between(-4, 12));
    if (kind < 45) return fixed_text(dice_.between(-9000, 12000) / 100.0, 2);
    if (kind < 57) return std::to_string(25 * dice_.between(20, 70));

    // A value at or near one on the screen is likely to be accepted, and to make two things coincide.
    std::vector<double> seen = numbers_in(kind < 72 ? shown : "");
    // A field without a number leaves this empty, so up to ten random rows are searched, and 100
    // is used if they have none either.
    for (int tries = 0; seen.empty() && tries < 10; ++tries) seen = numbers_in(row_text(dice_.between(3, 24)));
    const double near = seen.empty() ? 100 : dice_.one_of(seen);
    return fixed_text(near + dice_.one_of({0.0, 0.0, 0.0, 0.001, -0.01, 0.01, 1.0, -1.0, 7.5, -20.0, 50.0, 300.0}), 3);
}

Key RandomUser::some_command() {
    const int kind = dice_.below(100);
    if (kind < 25) return dice_.one_of(moves);
    if (kind < 47) return keys::enter;
    if (kind < 50) return dice_.one_of({keys::function, keys::ctrl_function, keys::alt_function})(dice_.between(1, 4));
    if (kind < 53) return dice_.one_of<Key>({keys::escape, keys::backspace, keys::ctrl_page_up, keys::ctrl_page_down});
    if (kind < 56) return dice_.between(1, keys::ctrl_page_up);
    if (kind < 61) return dice_.one_of({'E', 'E', 'E', ' ', '*'});

    std::string offered;
    for (const Cell cell : screen_.cells) {
        // A capital with the top bit of its attribute set counts as an offered command. E is left
        // out because the branch above already presses it.
        if (cell.attribute >= 128 && cell.character >= 'A' && cell.character <= 'Z' && cell.character != 'E')
            offered += static_cast<char>(cell.character);
    }
    // YN keeps the choice from being empty when start() was given no commands.
    if (offered.empty() || dice_.percent(35)) offered = commands_ + "YN";
    return dice_.one_of(offered);
}

std::string RandomUser::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column)
        text += static_cast<char>(screen_.at(row, column).character);
    return text;
}

}  // namespace vorentis::fuzz
