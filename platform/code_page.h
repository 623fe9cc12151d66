#pragma once

// Texts are bytes in the screen's character set, code page 437.

#include <string>
#include <string_view>

namespace vorentis {

char32_t to_unicode(unsigned char code);
std::string to_utf8(char32_t character);
std::string to_utf8(std::string_view screen_text);

/// Lets the source show what the screen shows: `glyphs("└──┘")`, `glyphs("↑ ↓ ►")`. A character that the
/// screen lacks becomes "?".
std::string glyphs(std::string_view utf8);

}  // namespace vorentis
