/*
 * Converts between the screen's one-byte codes and UTF-8. Both directions use one table, in which
 * a character's position is its code: to_unicode indexes it and glyphs searches it.
 */
#include "platform/code_page.h"

namespace vorentis {
namespace {

constexpr std::u32string_view code_page =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~Δ"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(code_page.size() == 256);

bool is_continuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t to_unicode(unsigned char code) { return code_page[code]; }

std::string to_utf8(char32_t character) {
    const auto trailing = [character](int shift) { return static_cast<char>(0x80 | ((character >> shift) & 0x3F)); };
    if (character < 0x80) return {static_cast<char>(character)};
    if (character < 0x800) return {static_cast<char>(0xC0 | (character >> 6)), trailing(0)};
    // Three bytes reach up to U+FFFF, which covers the whole table.
    return {static_cast<char>(0xE0 | (character >> 12)), trailing(6), trailing(0)};
}

std::string to_utf8(std::string_view screen_text) {
    std::string utf8;
    // Passing the code as unsigned char keeps those above 127 from becoming negative indices.
    for (const char code : screen_text) utf8 += to_utf8(to_unicode(code));
    return utf8;
}

std::string glyphs(std::string_view utf8) {
    std::string text;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        if (lead < 0x80) {
            text += static_cast<char>(lead);
            continue;
        }
        // The lead byte of a two-byte character holds 5 bits, that of a three-byte one 4. For "é",
        // C3 gives 3, and A9 then makes it E9, which the table holds at 130.
        char32_t character = lead & (lead < 0xE0 ? 0x1F : 0x0F);
        while (at < utf8.size() && is_continuation(utf8[at])) character = (character << 6) | (utf8[at++] & 0x3F);
        const auto code = code_page.find(character);
        text += code == std::u32string_view::npos ? '?' : static_cast<char>(code);
    }
    return text;
}

}  // namespace vorentis
