#pragma once

// The picture of a cross-section, as the section editor, the viewer and the template editor show it.

#include <vector>

#include "lib/graphics/canvas.h"
#include "lib/klulib/records.h"
#include "lib/project/surface_modes.h"

namespace vorentis {

/// How a section is fitted into a picture of a certain shape, at the same scale across and up. Lengths are in
/// pixels across.
struct SectionFit {
    double height;
    double half_width;
    double half_width_when_tall;  ///< of a section whose height decides the scale
    double half_height_share;     ///< half the window's height, over its width
};

constexpr SectionFit section_editor_fit{318, 298, 358, 0.28169015};
constexpr SectionFit section_viewer_fit{372, 298, 412, 0.323624611};
constexpr SectionFit template_editor_fit{315, 297, 355, 0.280112058};

/// The window, symmetric about the centre line, that shows these offsets and elevations with a margin.
WorldWindow VIEWWINDOW(double half_width, double lowest, double highest, const SectionFit& fit);

/// The smallest window that holds the points, of which there must be some.
WorldWindow extent_of(const Polyline& points);

/// Draws the grid, the visible surfaces and the axes. `surfaces` starts with surface 1, as `modes` does.
void SECTVIEW(Canvas& canvas, const WorldWindow& window, const Project& project, const std::vector<MODEREC>& modes,
              const std::vector<Polyline>& surfaces);

}  // namespace vorentis
