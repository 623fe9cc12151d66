#include "programs/kltran/screens.h"

#include "lib/frame/prompts.h"
#include "platform/code_page.h"

namespace vorentis::kltran {
namespace {

void centre(Frame& frame, int row, std::string_view text) {
    constexpr std::size_t inside_frame = 76;
    text = text.substr(0, inside_frame);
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

void report(Frame& frame, const Format& format, const std::vector<std::string>& lines) {
    draw_title(frame, format);
    int row = 13;
    for (const std::string& line : lines) centre(frame, row++, line);
    press_any_key(frame, 24, 27);
}

}  // namespace vorentis::kltran
