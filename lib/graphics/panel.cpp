#include "lib/graphics/panel.h"

namespace vorentis {

Panel::Panel(Frame& frame, TextBox box, int colour)
    : screen_(frame.screen), covered_(MAKEWIND(screen_, box, colour, frame.state.BGCOLOR)) {}

Panel::Panel(Canvas& canvas, TextBox box, const ScreenArea& area) : screen_(canvas.frame.screen) {
    canvas.SETINNER(area);
    covered_ = MAKEWIND(screen_, box, canvas.text_colours().highlight, 0);
}

Panel::~Panel() { KILLWIND(screen_, covered_); }

}  // namespace vorentis
