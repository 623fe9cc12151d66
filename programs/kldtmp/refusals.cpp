#include "programs/kldtmp/refusals.h"

#include <initializer_list>

#include "lib/frame/prompts.h"
#include "lib/klulib/frames.h"

namespace vorentis::kldtmp {
namespace {

void explain(Frame& frame, std::initializer_list<const char*> lines) {
    MAKEWIND(frame.screen, {11, 13, 21, 67}, frame.state.HICOLOR, frame.state.BGCOLOR);
    int row = 13;
    for (const char* line : lines) frame.say(row++, 16, line);
    press_any_key(frame, 19, 27);
}

}  // namespace

void explain_that_the_line_misses_the_ground(Frame& frame) {
    explain(frame, {"THE DESIGN ALIGNMENT DOES NOT CROSS THE GROUND OF",
                    "THE SURVEY, SO NO CROSS-SECTIONS CAN BE CUT ON IT.", "NOTHING HAS BEEN CHANGED."});
}

}  // namespace vorentis::kldtmp
