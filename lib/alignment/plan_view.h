#pragma once

// The plan view: alignments with their curves and tangents, over a labelled coordinate grid.

#include "lib/alignment/alignment.h"
#include "lib/graphics/view.h"

namespace vorentis {

/// The ground that the full view of a plan shows.
class PlanExtents {
public:
    /// A little ground around one point, so that even a course due north has a width.
    explicit PlanExtents(PlanPoint start = {});

    /// Widens the extents to hold every PI.
    void include(const Alignment& alignment);
    /// The full view: the extents with a margin, at one scale east and north.
    WorldWindow home_window() const;

private:
    PlanPoint lowest_;
    PlanPoint highest_;
};

/// Which alignment a line in the plan is; it decides the colour.
enum class AlignmentRole { design, survey };

/// One alignment in the plan, in project coordinates. It may be empty.
struct PlanLayer {
    ElementTable elements;
    AlignmentRole role = AlignmentRole::survey;
    /// The dashes of its line on a display where colour cannot tell it from the other alignment.
    LineStyle two_colour_style = solid_line;
};

struct PlanPicture {
    PlanLayer reference;  ///< the other alignment, at the bottom
    DrawPicture overlay;  ///< anything that lies between the two, such as the right of way; may be empty
    PlanLayer subject;    ///< the alignment that is worked on, on top
};

/// Draws the grid, the layers and the labels for one window.
void draw_plan(Canvas& canvas, const WorldWindow& window, const PlanPicture& picture);

/// Shows the plan and lets the user pan and zoom until "E"; then the text screen is back.
void ALIGNPLOT(Frame& frame, View& view, const PlanPicture& picture);

}  // namespace vorentis
