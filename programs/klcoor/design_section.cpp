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
    return RightOfWayLimit{right_of_way->control, outward(side) * (width - right_of_way->buffer)};
}

/// Two lines that run outward, as one from left to right; `shared` points at the start of the left are dropped.
Polyline across(const Polyline& left, const Polyline& right, int shared) {
    Polyline whole;
    whole.reserve(left.size() + right.size());
    whole.assign(left.rbegin(), left.rend() - shared);
    whole.insert(whole.end(), right.begin(), right.end());
    return whole;
}

}  // namespace

DesignSection design_section(const DesignElements& elements, std::size_t index, double station,
                             const std::vector<Polyline>& originals, StationTemplate& design) {
    const double TOL = elements.TOL;
    DesignSection section;
    section.grade = elements.profile.GRADEELEV(station);

    station_template(elements.templates, TMPLZONE(elements.locations, station), elements.roles, design);
    SUPERELEV(design, elements.curves, station, TOL, section.errors);
    GRADEAPPLY(design, section.grade);
    DITCHPROF(design, elements.ditches, station, TOL, section.errors);

    PerSide<Detail> details;
    PerSide<Polyline> overbreak;
    for (const Side side : both_sides) {
        const CaughtSide caught =
            CATCHPT(design, side, originals, limit_at(elements.right_of_way, index, side), TOL, section.errors);
        details[side] = caught.detail();
        design.earthwork_line(caught.detail(), side) = caught.line;
        if (elements.roles.has_overbreak) {
            overbreak[side] = OBREAKLINE(caught, side, design.overbreak, originals.front(), TOL, section.errors);
        }
    }

    section.surfaces.reserve(design.layers.size() + 1);  // and the overbreak surface
    for (const auto& layer : design.layers) {
        section.surfaces.push_back(
            across(layer[details[Side::left]][Side::left], layer[details[Side::right]][Side::right], 1));
    }
    if (elements.roles.has_overbreak)
        section.surfaces.push_back(across(overbreak[Side::left], overbreak[Side::right], 0));
    return section;
}

}  // namespace vorentis::klcoor
