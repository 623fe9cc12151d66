/*
 * Loads the alignments that a right of way needs and draws its two lines over them. The
 * constructor of `PlanSite` reads the files and fits the home window. A call of `ROWPLOT` then
 * turns the PIs into points afresh, so it shows the lines as they are at that moment, and hands
 * `ALIGNPLOT` three layers with the site's view.
 */
#include "programs/klrofw/plan.h"

#include "lib/alignment/plan_view.h"
#include "programs/klrofw/right_of_way.h"

namespace vorentis::klrofw {
namespace {

/// The dots that the other alignment's dots leave out, so that where the two coincide the line is solid.
constexpr LineStyle counter_dotted_line = 0x5555;

void draw_lines(Canvas& canvas, const RightOfWayPlan& plan) {
    const int colour = canvas.display() == Adapter::ega_one_page ? 2 : 14;
    for (const auto* line : {&plan.left, &plan.right}) {
        for (std::size_t i = 1; i < line->size(); ++i) {
            const COWREC& from = (*line)[i - 1];
            const COWREC& to = (*line)[i];
            // A segment needs both its ends on the line, so one point that is off it leaves a gap
            // from the point before to the point after.
            if (!from.on_line || !to.on_line) continue;
            // The points are relative to the plan's origin, which is added back to get world
            // coordinates.
            canvas.PLOTLINE(plan.origin_easting + from.x, plan.origin_northing + from.y, plan.origin_easting + to.x,
                            plan.origin_northing + to.y, colour);
        }
    }
}

}  // namespace

Alignment read_basis_alignment(const DataFiles& files, RightOfWayBasis basis) {
    return read_alignment(files, basis == RightOfWayBasis::design ? KLDAG : KLSAG);
}

PlanSite::PlanSite(const DataFiles& files, RightOfWayBasis basis)
    : alignment(read_basis_alignment(files, basis)),
      equations(read_equations(files, basis == RightOfWayBasis::design ? KLDEQ : KLSEQ)),
      other(read_alignment_if_present(files, basis == RightOfWayBasis::design ? KLSAG : KLDAG).value_or(Alignment{})) {
    // The extents start from the first PI, so the basis alignment must have one; the other may be
    // empty.
    PlanExtents extents(alignment.front().point);
    extents.include(alignment);
    extents.include(other);
    view.reset(extents.home_window());
}

void ROWPLOT(Frame& frame, PlanSite& site, const RightOfWayLines& lines) {
    const RightOfWayPlan plan = ROWCOORD(lines, site.alignment, frame.state.in_feet());
    const bool on_design = lines.header.basis == RightOfWayBasis::design;
    ALIGNPLOT(
        frame, site.view,
        {{ALIGNGEOM(site.other), on_design ? AlignmentRole::survey : AlignmentRole::design, dotted_line},
         [&](Canvas& canvas, const WorldWindow& /*window*/) { draw_lines(canvas, plan); },
         {ALIGNGEOM(site.alignment), on_design ? AlignmentRole::design : AlignmentRole::survey, counter_dotted_line}});
}

}  // namespace vorentis::klrofw
