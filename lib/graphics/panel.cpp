/*
 * Ties a saved screen area to an object's life, so every exit restores it.
 */
#include "lib/graphics/panel.h"

namespace vorentis {

Panel::Panel(Frame& frame, TextBox box)
    : screen_(frame.screen), covered_(MAKEWIND(screen_, box, frame.colours().highlight, frame.colours().background)) {}

Panel::~Panel() { KILLWIND(screen_, covered_); }

}  // namespace vorentis
