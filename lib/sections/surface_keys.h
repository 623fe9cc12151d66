#pragma once

// The function keys that switch surfaces: Fk for original, Ctrl-Fk for design and Alt-Fk for actual surface k.

#include <optional>

#include "lib/frame/frame.h"
#include "lib/project/project.h"

namespace vorentis {

/// The surface of the set that a key switches to, if any.
std::optional<int> surface_for_key(const Project& project, Key key);

/// Shows the surfaces with their keys in a box, and returns the next key, whatever it is. On the text screen the
/// box is taken away again; over graphics the caller has to redraw its view.
Key SURFLIST(Frame& frame, const Project& project);

}  // namespace vorentis
