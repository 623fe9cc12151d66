#pragma once

#include <string>
#include <vector>

#include "platform/keys.h"

namespace vorentis::console {

/// Takes the keys off the front of what a terminal has sent. An escape sequence that is still incomplete stays,
/// unless no more is coming: then a lone escape is the Esc key. Unknown sequences are dropped. The keypad, in the
/// terminal's application mode, gives digits or cursor keys by the programs' Num Lock.
std::vector<Key> take_keys(std::string& input, bool more_may_come, bool num_lock);

}  // namespace vorentis::console
