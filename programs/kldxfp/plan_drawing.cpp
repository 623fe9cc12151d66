/*
 * Draws the plan half of the sheet: layers and border, the alignments, and the right of way, with
 * east as x and north as y. begin_drawing comes first, since the others name layers from its
 * table. draw_alignment takes the element table from ALIGNGEOM and draws the tangents, then the
 * line itself, then circles at the key points.
 */
#include "programs/kldxfp/plan_drawing.h"

#include <cmath>
#include <utility>

#include "lib/dxf/dxf_head.h"

namespace vorentis::kldxfp {
namespace {

DrawingPoint drawn(PlanPoint point) { return {point.east, point.north}; }

/// From -90 up to 270 degrees.
double angle_to(PlanPoint centre, PlanPoint point) {
    // atan2 gives -180 to 180 degrees; those below -90 are turned once round, so -135 becomes 225.
    const double degrees = to_degrees(std::atan2(point.north - centre.north, point.east - centre.east));
    return degrees < -90 ? degrees + 360 : degrees;
}

void draw_arc(DxfWriter& dxf, const std::string& layer, const AlignmentElement& element) {
    // Between equal or crossed ends, a drawing program would show a whole circle.
    if (element.curve.arc.angle < 1e-9) return;
    double from = angle_to(element.centre, element.SC.point);
    double to = angle_to(element.centre, element.CS.point);
    // A DXF arc runs counterclockwise from its first angle to its second. A right turn runs
    // clockwise from SC to CS, so its ends change places.
    if (element.turn == Turn::right) std::swap(from, to);
    // Both ends are shifted together, which keeps the sweep: -30 to 40 becomes 330 to 400.
    const double full_turn = from < 0 || to < 0 ? 360 : 0;
    dxf.DXFARC(layer, drawn(element.centre), element.curve.radius, from + full_turn, to + full_turn);
}

void draw_chords(DxfWriter& dxf, const std::string& layer, const std::vector<PlanPoint>& points) {
    // Starting at the second point, a list of none or one draws nothing, so a curve without
    // spirals needs no test of its own.
    for (std::size_t i = 1; i < points.size(); ++i) dxf.DXFLINE(layer, drawn(points[i - 1]), drawn(points[i]));
}

}  // namespace

void begin_drawing(DxfWriter& dxf, const PlanSheet& sheet, std::string border) {
    constexpr int used = 64;
    // Each layer used in drawing should be listed here, including the names that draw_alignment
    // puts together from a letter and a suffix.
    const DxfLayer layers[] = {
        {"0", 7},
        {"SHEET", 3, used, "DASHED"},
        {"PLATE", 4, used},
        {"STANDARD", 7},
        {"PROFBLOK", 7},
        {"PLANBLOK", 7},
        {"FINEGRID", 8},
        {"SALIGN", 3, used},
        {"DALIGN", 1, used},
        {"SNOTES", 2, used},
        {"DNOTES", 2, used},
        {"STANGENTS", 7, used, "DASHED"},
        {"DTANGENTS", 7, used, "DASHED"},
        {"SMISC", 7},
        {"DMISC", 7},
        {"EALIGN", 3, used},
        {"VALIGN", 1, used},
        {"ENOTES", 2, used},
        {"VNOTES", 2, used},
        {"ETANGENTS", 7, used, "DASHED"},
        {"VTANGENTS", 7, used, "DASHED"},
        {"EMISC", 7},
        {"VMISC", 7},
        {"RTOFWAY", 2, used},
        {"LEFTDITCH", 2, used},
        {"RIGHTDITCH", 6, used},
    };
    begin_ground_drawing(dxf, {"PPSHEET", std::move(border), {0, 10.5}, {-2, -1.5}, sheet.origin, sheet.scale},
                         std::nullopt, layers);
}

void draw_alignment(DxfWriter& dxf, const PlanSheet& sheet, const Alignment& alignment, char layer_letter) {
    const ElementTable table = ALIGNGEOM(alignment);
    // 'S' and "ALIGN" give SALIGN. A new letter needs its TANGENTS, ALIGN and MISC layers in the
    // table of begin_drawing.
    const auto layer = [&](const char* name) { return layer_letter + std::string(name); };
    for (const AlignmentElement& element : table) {
        if (!element.curve.exists()) continue;
        draw_chords(dxf, layer("TANGENTS"), {element.TS.point, element.PI.point, element.ST.point});
    }

    // Each pass draws the straight from this element's ST to the next one's TS, and then this
    // element's own curve. The last element has no next one, and the bound written as i + 1 also
    // holds for an empty table.
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        draw_chords(dxf, layer("ALIGN"), {table[i].ST.point, table[i + 1].TS.point});
        draw_chords(dxf, layer("ALIGN"), spiral_in_points(table[i]));
        draw_arc(dxf, layer("ALIGN"), table[i]);
        draw_chords(dxf, layer("ALIGN"), spiral_out_points(table[i]));
    }

    // The radius grows with the scale of the sheet: 0.05 at a scale of 100 is 5 units of the
    // ground.
    const auto mark = [&](const KeyPoint& key) { dxf.DXFCIRCLE(layer("MISC"), drawn(key.point), 0.05 * sheet.scale); };
    for (const AlignmentElement& element : table) {
        mark(element.PI);
        // The last element is the end of the line and gets a circle at its PI only.
        if (&element == &table.back()) break;
        mark(element.TS);
        mark(element.ST);
        if (element.curve.in.exists()) mark(element.SC);
        if (element.curve.out.exists()) mark(element.CS);
    }
}

void draw_right_of_way(DxfWriter& dxf, const RightOfWayPlan& plan) {
    const auto place = [&](const COWREC& point) {
        // The points are stored relative to the plan's origin, which is added back here.
        return DrawingPoint{plan.origin_easting + point.x, plan.origin_northing + point.y};
    };
    for (const std::vector<COWREC>* side : {&plan.left, &plan.right}) {
        for (std::size_t i = 1; i < side->size(); ++i) {
            const COWREC& from = (*side)[i - 1];
            const COWREC& to = (*side)[i];
            // Both ends must be on the line, so one point off it opens the line on either side:
            // with the middle of three points off, neither segment is drawn.
            if (from.on_line && to.on_line) dxf.DXFLINE("RTOFWAY", place(from), place(to));
        }
    }
}

}  // namespace vorentis::kldxfp
