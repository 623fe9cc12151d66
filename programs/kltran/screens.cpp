/*
 * Draws what the translation screens share: the title box, and reports centred under it.
 * `station_report` prepares lines that `report` then shows from row 13 down, waiting for a key at
 * row 24, so the number of lines has to stay within that space.
 */
#include "programs/kltran/screens.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "platform/code_page.h"

namespace vorentis::kltran {
namespace {

void centre(Frame& frame, int row, std::string_view text) {
    constexpr std::size_t inside_frame = 76;
    text = text.substr(0, inside_frame);
    // A text of the full 76 characters starts at column 3 and ends at column 78; a longer one
    // loses its end.
    frame.stress(row, round_to_integer(41 - static_cast<double>(text.size()) / 2), text);
}

}  // namespace

void draw_title(Frame& frame, std::string_view title) {
    frame.TITLEBLK();
    for (const int column : {24, 57}) {
        frame.say(7, column, glyphs("╤"));
        frame.say(8, column, glyphs("│"));
    }
    frame.say(9, 24, glyphs("└────────────────────────────────┘"));
    centre(frame, 8, title);
}

void draw_title(Frame& frame, const Format& format) { draw_title(frame, format.name + " FORMAT"); }

std::vector<std::string> station_report(const std::string& heading, const std::vector<double>& stations,
                                        std::string_view STAFMT) {
    constexpr std::size_t per_line = 6;
    // Heading, blank line, seven lines of stations and the remainder make ten lines at most, rows
    // 13 to 22. Of 50 stations 42 are listed, and the last line counts the other 8.
    constexpr std::size_t most_shown = 7 * per_line;
    std::vector<std::string> lines{heading, ""};
    for (std::size_t index = 0; index < std::min(stations.size(), most_shown); ++index) {
        if (index % per_line == 0) lines.emplace_back();
        lines.back() += masked(STAFMT, stations[index]) + ' ';
    }
    if (stations.size() > most_shown) lines.push_back("AND" + number_text(stations.size() - most_shown) + " MORE");
    return lines;
}

void report(Frame& frame, const Format& format, const std::vector<std::string>& lines) {
    draw_title(frame, format);
    int row = 13;
    for (const std::string& line : lines) centre(frame, row++, line);
    press_any_key(frame, 24, 27);
}

}  // namespace vorentis::kltran
