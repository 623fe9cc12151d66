/*
 * Replays a terminal's output on a grid of blanks: cursor moves set the place, characters fill the
 * row from there to the right, and the grid comes back as UTF-8, one string to a row.
 */
#include "tests/support/terminal_lines.h"

#include <cstdio>

#include "platform/code_page.h"
#include "platform/screen.h"

namespace vorentis {

std::vector<std::string> shown_lines(const std::string& output) {
    std::vector<std::u32string> lines(screen_rows, std::u32string(screen_columns, U' '));
    int row = 1;
    int column = 1;
    for (std::size_t at = 0; at < output.size();) {
        if (output[at] == '\033') {
            const std::size_t end = output.find_first_of("HJlhm", at);
            // Only H moves the cursor; sequences that end in J, l, h or m are passed over.
            if (output[end] == 'H') std::sscanf(output.c_str() + at, "\033[%d;%dH", &row, &column);
            at = end + 1;
            continue;
        }
        const auto lead = static_cast<unsigned char>(output[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // For E2 96 88 the length is 3, so the lead byte is masked with 0x0F to 2, and two groups
        // of six bits complete U+2588.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) character = character << 6 | (output[at + next] & 0x3F);
        lines[row - 1][column++ - 1] = character;
        at += length;
    }
    std::vector<std::string> text;
    for (const std::u32string& line : lines) {
        std::string utf8;
        for (const char32_t character : line) utf8 += to_utf8(character);
        text.push_back(utf8);
    }
    return text;
}

}  // namespace vorentis
