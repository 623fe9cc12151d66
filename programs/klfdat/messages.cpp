/*
 * Builds the frame titles and kind marks, and shows the message for a layer with too many points.
 */
#include "programs/klfdat/messages.h"

#include "lib/frame/prompts.h"

namespace vorentis::klfdat {

std::string frame_title(const COMVAR& state, SectionSet set, std::string_view subject) {
    if (state.TWOALIGN == 0) return std::string(subject);
    return (set == SectionSet::survey ? "SURVEY ALIGNMENT " : "DESIGN ALIGNMENT ") + std::string(subject);
}

// Every mark is two characters wide, so that a new one fully covers the old.
std::string kind_mark(SectionKind kind) {
    if (kind == SectionKind::phantom) return " p";
    return kind == SectionKind::control ? " c" : "  ";
}

void report_overflow(Frame& frame, int row) {
    frame.machine.beep();
    frame.stress(row, 14, "UNABLE TO GENERATE");
    frame.stress(row + 1, 14, "MAXIMUM ALLOWABLE NUMBER OF POINTS EXCEEDED");
    frame.say(row + 3, 14, R"(USE THE "CHANGE MNOP" OPTION ON THE "TERRAIN DATA")");
    frame.say(row + 4, 14, "MENU TO INCREASE THE MAXIMUM ALLOWABLE NUMBER OF POINTS");
    // The prompt stands seven rows below the first line: called with row 17, it uses row 24.
    press_any_key(frame, row + 7, 27);
}

}  // namespace vorentis::klfdat
