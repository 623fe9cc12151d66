#pragma once

#include <optional>
#include <string_view>

#include "platform/keys.h"

namespace vorentis::console {

struct Modifiers {
    bool ctrl = false;
    bool alt = false;
};

/// The two meanings of a key of the numeric keypad: the character printed on it, and the cursor key beside it.
struct KeypadKey {
    Key digit;
    Key cursor;
};

/// The keypad key that has this character printed on it, "0" to "9" or ".". As on the PC, the programs' Num Lock
/// chooses which of its meanings it has.
std::optional<KeypadKey> keypad_key(char label);

/// The key that arrives when this one is pressed with Ctrl or Alt. Most keys stay what they are.
Key modified(Key key, Modifiers held);

/// The key that a script calls "ENTER", "F3" or "CTRL-PGUP".
std::optional<Key> key_named(std::string_view name);

}  // namespace vorentis::console
