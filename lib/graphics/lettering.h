#pragma once

// Vector lettering, as draw strings that start at the top-left corner of the first character.

#include <string>
#include <string_view>

namespace vorentis {

/// The strokes of an axis label, 6 pixels high. Only digits, "-" and "+" show; any other character is a blank.
std::string DRAWNUM(std::string_view number);

/// The strokes of a product word in colour 0: 9 pixels high when `tall`, else 6, and at most 64 wide.
std::string logo(std::string_view product_word, bool tall);

}  // namespace vorentis
