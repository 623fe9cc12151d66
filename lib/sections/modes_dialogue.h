#pragma once

// The screen on which the user sets how each surface is drawn and entered.

#include <vector>

#include "lib/frame/frame.h"
#include "lib/project/surface_modes.h"

namespace vorentis {

/// Only the section editor offers the entry modes, and the template editor has no use for actual surfaces.
enum class ModesFor { section_editor, section_viewer, template_editor };

/// The dialogue, on the text screen or over a picture, which the caller then draws again. Colours are offered when
/// `display` has them. The pointer starts at `surface`, a global number.
void SURFMODE(Frame& frame, Adapter display, ModesFor program, const Project& project, std::vector<MODEREC>& modes,
              int surface);

}  // namespace vorentis
