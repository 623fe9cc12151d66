/*
 * Builds the design cross-section of one station, from left to right. The station's template goes
 * into the run's buffers and is there banked, raised to the grade and fitted to the ditch
 * profiles, each step working on what the last one left. Only then is each side carried out to the
 * ground, which settles the set of lines it uses, and the two halves are joined into whole
 * surfaces.
 */
#include "programs/klcoor/design_section.h"

#include <cmath>

#include "programs/klcoor/ditch_profile.h"
#include "programs/klcoor/overbreak_line.h"

namespace vorentis::klcoor {
namespace {

std::optional<RightOfWayLimit> limit_at(const std::optional<RightOfWayOffsets>& right_of_way, std::size_t index,
                                        Side side) {
    if (!right_of_way) return std::nullopt;
    const RightOfWayWidths& widths = right_of_way->sections[index];
    const double width = side == Side::left ? widths.left : widths.right;
    if (!ROWPIREC{0, std::abs(width)}.restricted()) return std::nullopt;
    // The buffer comes off the width before the side's sign is put on: a width of 50 with a buffer
    // of 5 gives -45 on the left and 45 on the right.
    return RightOfWayLimit{right_of_way->control, outward(side) * (width - right_of_way->buffer)};
}

/// Two lines that run outward, as one from left to right; `shared` points at the start of the left are dropped.
void join_across(const Polyline& left, const Polyline& right, int shared, Polyline& whole) {
    whole.reserve(left.size() + right.size());
    // `left` must hold at least `shared` points. With one shared, offsets 0, -12, -20 and 0, 12,
    // 20 become -20, -12, 0, 12, 20.
    whole.assign(left.rbegin(), left.rend() - shared);
    whole.insert(whole.end(), right.begin(), right.end());
}

}  // namespace

DesignSection design_section(const DesignElements& elements, std::size_t index, double station,
                             const std::vector<Polyline>& originals, DesignBuffers& buffers,
                             std::vector<Polyline>& surfaces) {
    const double TOL = elements.TOL;
    DesignSection section;
    section.grade = elements.profile.GRADEELEV(station);

    StationTemplate& design = buffers.station_template;
    station_template(elements.templates, TMPLZONE(elements.locations, station), elements.roles, design);
    SUPERELEV(design, elements.curves, station, TOL, section.errors, buffers.banking);
    GRADEAPPLY(design, section.grade);
    DITCHPROF(design, elements.ditches, station, TOL, section.errors);

    PerSide<Detail> details;
    PerSide<Polyline>& overbreak = buffers.overbreak;
    for (const Side side : both_sides) {
        CaughtSide& caught = buffers.caught[side];
        CATCHPT(design, side, originals, limit_at(elements.right_of_way, index, side), TOL, section.errors, caught);
        details[side] = caught.detail();
        // The layers are joined from the template's own lines further down, so the caught line has
        // to be put back there first.
        design.earthwork_line(caught.detail(), side) = caught.line;
        if (elements.roles.has_overbreak) {
            OBREAKLINE(caught, side, design.overbreak, originals.front(), TOL, section.errors, overbreak[side]);
        }
    }

    const std::size_t layers = design.layers.size();
    surfaces.resize(layers + (elements.roles.has_overbreak ? 1 : 0));
    for (std::size_t layer = 0; layer < layers; ++layer) {
        const auto& lines = design.layers[layer];
        join_across(lines[details[Side::left]][Side::left], lines[details[Side::right]][Side::right], 1,
                    surfaces[layer]);
    }
    // With no shared point to drop, a half may be empty, as on a side that is not in cut.
    if (elements.roles.has_overbreak) join_across(overbreak[Side::left], overbreak[Side::right], 0, surfaces.back());
    return section;
}

}  // namespace vorentis::klcoor
