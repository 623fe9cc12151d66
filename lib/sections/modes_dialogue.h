#pragma once

// The screen on which the user sets how each surface is drawn and entered.

#include <vector>

#include "lib/graphics/canvas.h"
#include "lib/project/surface_modes.h"

namespace vorentis {

/// Only the section editor offers the entry modes, and the template editor has no use for actual surfaces.
enum class ModesFor { section_editor, section_viewer, template_editor };

/// The dialogue over a picture, which the caller then draws again. The pointer starts at `surface`, a global number.
void SURFMODE(Canvas& canvas, ModesFor program, const Project& project, std::vector<MODEREC>& modes, int surface);

/// The section editor's dialogue on the text screen. Colours are offered when `display` has them.
void SURFMODE(Frame& frame, Adapter display, const Project& project, std::vector<MODEREC>& modes, int surface);

}  // namespace vorentis
