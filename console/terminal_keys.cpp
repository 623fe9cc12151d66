#include "console/terminal_keys.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "console/key_names.h"
#include "platform/values.h"

namespace vorentis::console {
namespace {

constexpr char escape = 27;
constexpr char delete_character = 127;

struct Decoded {
    /// 0 while the sequence is incomplete.
    std::size_t length = 0;
    std::optional<Key> key;
};

/// The keys of "ESC [ letter" and "ESC O letter".
const std::map<int, Key> lettered_keys{
    {'A', keys::up},          {'B', keys::down},        {'C', keys::right},       {'D', keys::left},
    {'H', keys::home},        {'F', keys::end},         {'M', keys::enter},       {'P', keys::function(1)},
    {'Q', keys::function(2)}, {'R', keys::function(3)}, {'S', keys::function(4)},
};

/// The keys of "ESC [ number ~".
const std::map<int, Key> numbered_keys{
    {1, keys::home},         {2, keys::insert},        {3, keys::del},          {4, keys::end},
    {5, keys::page_up},      {6, keys::page_down},     {7, keys::home},         {8, keys::end},
    {11, keys::function(1)}, {12, keys::function(2)},  {13, keys::function(3)}, {14, keys::function(4)},
    {15, keys::function(5)}, {17, keys::function(6)},  {18, keys::function(7)}, {19, keys::function(8)},
    {20, keys::function(9)}, {21, keys::function(10)},
};

/// What the keypad sends in the terminal's application mode, "ESC O" and a letter, as the PC's keypad gives it.
std::optional<Key> application_keypad(char letter, bool num_lock) {
    const std::map<char, Key> operators{{'j', '*'}, {'k', '+'}, {'m', '-'}, {'o', '/'}};
    if (operators.contains(letter)) return operators.at(letter);
    const char label = letter == 'n' ? '.' : static_cast<char>('0' + letter - 'p');
    const auto key = letter == 'n' || (letter >= 'p' && letter <= 'y') ? keypad_key(label) : std::nullopt;
    if (!key) return std::nullopt;
    return num_lock ? key->digit : key->cursor;
}

int small_number(std::string_view digits) { return static_cast<int>(leading_number(digits.substr(0, 3))); }

/// Decodes what follows "ESC [" or "ESC O": "15;5~" is F5 with Ctrl, and so is "15^".
Decoded decode_sequence(std::string_view body, bool alt) {
    // The Linux console sends F1 to F5 as "ESC [ [ A" to "ESC [ [ E".
    if (body.starts_with('[')) {
        if (body.size() < 2) return {};
        if (body[1] < 'A' || body[1] > 'E') return {2};
        return {2, modified(keys::function(body[1] - 'A' + 1), {.alt = alt})};
    }
    const auto last = body.find_first_not_of("0123456789;");
    if (last == std::string_view::npos) return {};
    const std::string_view numbers = body.substr(0, last);
    const bool numbered = body[last] == '~' || body[last] == '^';
    const auto& table = numbered ? numbered_keys : lettered_keys;
    const auto found = table.find(numbered ? small_number(numbers) : body[last]);
    if (found == table.end()) return {last + 1};

    const auto semicolon = numbers.find(';');
    const int held =
        semicolon == std::string_view::npos ? 0 : std::max(small_number(numbers.substr(semicolon + 1)) - 1, 0);
    return {last + 1, modified(found->second, {(held & 4) != 0 || body[last] == '^', (held & 2) != 0 || alt})};
}

Decoded decode_escape(std::string_view input, bool num_lock) {
    // Some terminals put a second escape in front for Alt.
    const bool alt = input.size() > 1 && input[1] == escape;
    const std::size_t opener = alt ? 2 : 1;
    if (input.size() <= opener) return {};
    if (input[opener] != '[' && input[opener] != 'O') return {1, keys::escape};
    if (input[opener] == 'O' && input.size() > opener + 1) {
        if (const auto key = application_keypad(input[opener + 1], num_lock)) return {opener + 2, *key};
    }
    Decoded decoded = decode_sequence(input.substr(opener + 1), alt);
    if (decoded.length > 0) decoded.length += opener + 1;
    return decoded;
}

Decoded decode(std::string_view input, bool num_lock) {
    const auto byte = static_cast<unsigned char>(input.front());
    if (byte == escape) return decode_escape(input, num_lock);
    if (byte == delete_character) return {1, keys::backspace};
    if (byte == '\n') return {1, keys::enter};
    // No field takes anything beyond ASCII.
    return byte < 128 ? Decoded{1, byte} : Decoded{1};
}

}  // namespace

std::vector<Key> take_keys(std::string& input, bool more_may_come, bool num_lock) {
    std::vector<Key> taken;
    while (!input.empty()) {
        Decoded decoded = decode(input, num_lock);
        if (decoded.length == 0 && more_may_come) break;
        if (decoded.length == 0) decoded = {1, keys::escape};
        if (decoded.key) taken.push_back(*decoded.key);
        input.erase(0, decoded.length);
    }
    return taken;
}

}  // namespace vorentis::console
