/*
 * Turns key names, keypad labels and held modifiers into key codes. A single table serves two
 * searches: key_named finds a key by its name and passes its plain code to modified, which finds
 * the entry again by that code.
 */
#include "console/key_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace vorentis::console {
namespace {

struct NamedKey {
    std::string_view name;
    Key plain;
    Key with_ctrl;
};

// A key that Ctrl does not change repeats its plain code, so the lookup needs no special case.
constexpr std::array<NamedKey, 12> named_keys{{
    {"ENTER", keys::enter, '\n'},
    {"ESC", keys::escape, keys::escape},
    {"BACKSPACE", keys::backspace, keys::backspace},
    {"SPACE", ' ', ' '},
    {"UP", keys::up, keys::up},
    {"DOWN", keys::down, keys::down},
    {"LEFT", keys::left, keys::ctrl_left},
    {"RIGHT", keys::right, keys::ctrl_right},
    {"HOME", keys::home, keys::ctrl_home},
    {"END", keys::end, keys::ctrl_end},
    {"PGUP", keys::page_up, keys::ctrl_page_up},
    {"PGDN", keys::page_down, keys::ctrl_page_down},
}};

bool take_prefix(std::string_view& name, std::string_view prefix) {
    const bool there = name.starts_with(prefix);
    if (there) name.remove_prefix(prefix.size());
    return there;
}

// The index is the digit on the key, so the order must stay 0 to 9.
constexpr std::array<Key, 10> keypad_cursor_keys{keys::insert, keys::end,          keys::down,  keys::page_down,
                                                 keys::left,   keys::extended(76), keys::right, keys::home,
                                                 keys::up,     keys::page_up};

}  // namespace

std::optional<KeypadKey> keypad_key(char label) {
    if (label == '.') return KeypadKey{'.', keys::del};
    if (label < '0' || label > '9') return std::nullopt;
    return KeypadKey{label, keypad_cursor_keys.at(label - '0')};
}

Key modified(Key key, Modifiers held) {
    // This relies on F1 to F10 having consecutive codes. Alt wins when both modifiers are held;
    // with the keys below, Alt changes nothing.
    if (const int number = key - keys::f1 + 1; number >= 1 && number <= 10) {
        return held.alt ? keys::alt_function(number) : held.ctrl ? keys::ctrl_function(number) : key;
    }
    const auto* named = std::ranges::find(named_keys, key, &NamedKey::plain);
    return held.ctrl && named != named_keys.end() ? named->with_ctrl : key;
}

std::optional<Key> key_named(std::string_view name) {
    // Braces evaluate from left to right, so CTRL- is taken off before ALT-. "CTRL-ALT-F3" is
    // understood, but "ALT-CTRL-F3" leaves "CTRL-F3", which matches no name.
    const Modifiers held{take_prefix(name, "CTRL-"), take_prefix(name, "ALT-")};
    for (int number = 1; number <= 10; ++number) {
        if (name == "F" + std::to_string(number)) return modified(keys::function(number), held);
    }
    const auto* named = std::ranges::find(named_keys, name, &NamedKey::name);
    return named == named_keys.end() ? std::nullopt : std::optional(modified(named->plain, held));
}

}  // namespace vorentis::console
