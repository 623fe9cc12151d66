/*
 * Shows the boxes that explain a refusal and waits for a key. Each function hands its text to
 * explain, which draws the window, the lines and the prompt. They return nothing, so the caller
 * has to end the processing itself.
 */
#include "programs/kldtmp/refusals.h"

#include <initializer_list>
#include <string>

#include "lib/frame/prompts.h"
#include "lib/klulib/frames.h"

namespace vorentis::kldtmp {
namespace {

// Text starts in row 13 and the prompt stands in row 19, so there is room for six lines.
void explain(Frame& frame, std::initializer_list<std::string> lines) {
    MAKEWIND(frame.screen, {11, 13, 21, 67}, frame.state.HICOLOR, frame.state.BGCOLOR);
    int row = 13;
    for (const std::string& line : lines) frame.say(row++, 16, line);
    press_any_key(frame, 19, 27);
}

}  // namespace

void explain_that_nothing_is_to_do(Frame& frame) {
    frame.TITLEBLK();
    explain(frame,
            {"THE SURVEY AND DESIGN ALIGNMENTS ARE THE SAME, SO", "YOU DO NOT NEED TO USE THIS ROUTINE.  IF YOU WANT",
             "THE SURVEY AND DESIGN ALIGNMENTS TO BE DIFFERENT,", "ENTER THE DESIGN ALIGNMENT BEFORE PROCESSING THE",
             "ALIGNMENT."});
}

void explain_that_the_line_misses_the_ground(Frame& frame) {
    explain(frame, {"THE DESIGN ALIGNMENT DOES NOT CROSS THE GROUND OF",
                    "THE SURVEY, SO NO CROSS-SECTIONS CAN BE CUT ON IT.", "NOTHING HAS BEEN CHANGED."});
}

// A strip between sections of m and n points takes m + n - 2 triangles, so inner sections count
// twice: 32766 triangles allow about 16,400 points.
void explain_that_the_model_is_too_large(Frame& frame, std::string_view surface) {
    explain(frame,
            {"THE TERRAIN MODEL OF A SURFACE HOLDS AT MOST 32766", "TRIANGLES, OR ABOUT 16,400 SURVEYED POINTS, AND",
             "THE SURVEY OF " + std::string(surface) + " HAS MORE.", "NOTHING HAS BEEN CHANGED."});
}

}  // namespace vorentis::kldtmp
