#pragma once

// The template as it is drawn.

#include <optional>

#include "lib/graphics/canvas.h"
#include "programs/kltemp/library.h"
#include "programs/kltemp/surfaces.h"

namespace vorentis::kltemp {

/// How much of a template is drawn.
struct Scene {
    Detail detail = Detail::cut;
    /// A side that is still growing has no hinge point yet, and so no slopes.
    std::optional<Side> growing_side;

    /// A segment, by the index of its outer point, that is left out while a point is put into it.
    struct Gap {
        LineId line;
        int index;
        bool operator==(const Gap&) const = default;
    };
    std::optional<Gap> gap;
};

/// Draws the hinge lines, the grid between them, the surfaces, the slopes and the axes.
void REDRAW(Canvas& canvas, const WorldWindow& window, const Library& library, const TEMPLATE& design,
            const Scene& scene);

/// A window with room for an ordinary road.
WorldWindow window_for_entry(bool feet);
/// The same, moved so that the right side has most of it.
WorldWindow window_for_right_side(bool feet);
/// The whole of a finished template, with the start of its cut slopes.
WorldWindow window_for(const TEMPLATE& design, const DesignRoles& roles);
/// A close look at one point.
WorldWindow window_around(const TMPLPOINT& point);

}  // namespace vorentis::kltemp
