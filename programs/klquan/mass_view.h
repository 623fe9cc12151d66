#pragma once

// The mass diagram on the screen.

#include <vector>

#include "lib/graphics/view.h"
#include "programs/klquan/volumes.h"

namespace vorentis::klquan {

/// The full view of a mass line, which always starts on the balance line.
View mass_view(const std::vector<MassPoint>& line);

/// Shows the mass line over the balance line, and lets the user pan and zoom until "E".
void show_mass_diagram(Frame& frame, View& view, const std::vector<MassPoint>& line, const Equations& equations);

}  // namespace vorentis::klquan
