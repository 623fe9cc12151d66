#pragma once

#include <optional>
#include <string_view>

#include "platform/keys.h"

namespace vorentis::console {

struct Modifiers {
    bool ctrl = false;
    bool alt = false;
};

/// The key that arrives when this one is pressed with Ctrl or Alt. Most keys stay what they are.
Key modified(Key key, Modifiers held);

/// The key that a script calls "ENTER", "F3" or "CTRL-PGUP".
std::optional<Key> key_named(std::string_view name);

}  // namespace vorentis::console
