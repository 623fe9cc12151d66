#pragma once

namespace vorentis {

/// An ordinary key is its character code, so 'A' is a key; an extended key is 256 plus its scan code.
using Key = int;

namespace keys {

constexpr Key extended(int scan_code) { return 256 + scan_code; }
constexpr bool is_extended(Key key) { return key >= 256; }
constexpr int scan_code(Key key) { return key - 256; }

/// Function keys 1 to 10.
constexpr Key function(int number) { return extended(58 + number); }
constexpr Key ctrl_function(int number) { return extended(93 + number); }
constexpr Key alt_function(int number) { return extended(103 + number); }

constexpr Key backspace = 8;
constexpr Key tab = 9;
constexpr Key enter = 13;
constexpr Key escape = 27;
constexpr Key f1 = function(1);
constexpr Key home = extended(71);
constexpr Key up = extended(72);
constexpr Key page_up = extended(73);
constexpr Key left = extended(75);
constexpr Key right = extended(77);
constexpr Key end = extended(79);
constexpr Key down = extended(80);
constexpr Key page_down = extended(81);
constexpr Key insert = extended(82);
constexpr Key del = extended(83);
constexpr Key ctrl_left = extended(115);
constexpr Key ctrl_right = extended(116);
constexpr Key ctrl_end = extended(117);
constexpr Key ctrl_page_down = extended(118);
constexpr Key ctrl_home = extended(119);
constexpr Key ctrl_page_up = extended(132);

}  // namespace keys
}  // namespace vorentis
