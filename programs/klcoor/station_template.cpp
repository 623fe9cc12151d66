#include "programs/klcoor/station_template.h"

#include <algorithm>
#include <cmath>

namespace vorentis::klcoor {
namespace {

/// A position in each of two lines that are being paired.
struct Pairing {
    std::size_t from = 0;
    std::size_t to = 0;
    bool operator==(const Pairing&) const = default;
};

std::optional<std::size_t> find_code(const TemplateLine& line, std::size_t start, int code) {
    for (std::size_t i = start; i < line.size(); ++i) {
        if (line[i].code == code) return i;
    }
    return std::nullopt;
}

Pairing outer_ends(const TemplateLine& from, const TemplateLine& to) { return {from.size() - 1, to.size() - 1}; }

Pairing next_coded_pair(const TemplateLine& from, const TemplateLine& to, Pairing start) {
    for (std::size_t i = start.from; i < from.size(); ++i) {
        if (from[i].code == control::none) continue;
        if (const auto partner = find_code(to, start.to, from[i].code)) return {i, *partner};
    }
    return outer_ends(from, to);
}

/// Both lines go on in step; the one that reaches the goal first waits there.
Pairing step_towards(Pairing at, Pairing goal) {
    return {std::min(at.from + 1, goal.from), std::min(at.to + 1, goal.to)};
}

/// A code that only one of the lines repeats is paired with the same point of the other line again.
Pairing past(const TemplateLine& from, const TemplateLine& to, Pairing pair) {
    const bool from_again = find_code(from, pair.from + 1, from[pair.from].code).has_value();
    const bool to_again = find_code(to, pair.to + 1, to[pair.to].code).has_value();
    if (!from_again && !to_again) return step_towards(pair, outer_ends(from, to));
    return {pair.from + (from_again ? 1 : 0), pair.to + (to_again ? 1 : 0)};
}

void blend_line(StationTemplate& design, std::size_t layer, Detail detail, Side side, const TemplateLine& blend) {
    Polyline& line = design.layers[layer][detail][side];
    line.reserve(line.size() + blend.size());
    const bool holds_ditch = layer == design.earthwork && detail == Detail::cut;
    for (const TMPLPOINT& point : blend) {
        if (point.code == control::toe_of_foreslope && holds_ditch) design.TOE[side] = line.size();
        if (point.code == control::superelevation_limit) design.SUPLIM[detail][side] = point.x;
        line.push_back({point.x, point.y});
    }
}

/// A template without a slope of its own for a layer cuts through it at its first side slope.
double special_slope(const TEMPLATE& design, Side side, std::size_t entry) {
    const std::vector<double>& angles = design.special_slopes[side];
    return entry < angles.size() ? angles[entry] : design.side_slopes[Detail::cut][side].front().angle;
}

/// The shorter table goes on with its last slope, to the depths of the longer one.
SIDESLOPE side_slope(const SlopeTable& table, const SlopeTable& other, std::size_t entry) {
    return entry < table.size() ? table[entry] : SIDESLOPE{table.back().angle, other[entry].max_depth};
}

void blend_slopes(const SlopeTable& from, const SlopeTable& to, double fraction, SlopeTable& slopes) {
    slopes.resize(std::max(from.size(), to.size()));
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const SIDESLOPE first = side_slope(from, to, i);
        const SIDESLOPE second = side_slope(to, from, i);
        slopes[i] = {std::lerp(first.angle, second.angle, fraction),
                     std::lerp(first.max_depth, second.max_depth, fraction)};
    }
}

/// Blends the special slopes, the side slopes and the overbreak distance.
void SLOPEINTRP(StationTemplate& design, const TEMPLATE& from, const TEMPLATE& to, double fraction) {
    for (const Side side : both_sides) {
        const std::size_t layers = std::max(from.special_slopes[side].size(), to.special_slopes[side].size());
        for (std::size_t i = 0; i < layers; ++i) {
            design.special_slopes[side].push_back(
                std::lerp(special_slope(from, side, i), special_slope(to, side, i), fraction));
        }
        for (const Detail detail : both_details) {
            blend_slopes(from.side_slopes[detail][side], to.side_slopes[detail][side], fraction,
                         design.side_slopes[detail][side]);
        }
    }
    design.overbreak = std::lerp(from.overbreak, to.overbreak, fraction);
}

void keep_apart(TemplateLine& line, Side side, double TOL) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (outward(side) * (line[i].x - line[i - 1].x) < TOL) line[i].x = line[i - 1].x + 2 * TOL * outward(side);
    }
}

}  // namespace

TemplateZone TMPLZONE(const std::vector<TLOCREC>& locations, double station) {
    // Taking the equations off a station can leave it a rounding error short of the location that it lies on.
    const double reach = station + 1e-6;
    const TLOCREC& first = locations.front();
    if (reach < first.station) return {first.template_number, first.template_number, 0, false};
    for (std::size_t i = 0; i + 1 < locations.size(); ++i) {
        const TLOCREC& from = locations[i];
        const TLOCREC& to = locations[i + 1];
        if (reach >= to.station) continue;
        const double fraction = std::max(0.0, (station - from.station) / (to.station - from.station));
        return {from.template_number, to.template_number, fraction, from.ditches};
    }
    const TLOCREC& last = locations.back();
    return {last.template_number, last.template_number, 0, last.ditches};
}

TEMPLATE with_offsets_apart(TEMPLATE design, double TOL) {
    for (auto& surface : design.surfaces) {
        for (const Detail detail : both_details) {
            for (const Side side : both_sides) keep_apart(surface[detail][side], side, TOL);
        }
    }
    return design;
}

TemplateLine TMPLINTERP(const TemplateLine& from, const TemplateLine& to, double fraction) {
    TemplateLine line;
    TMPLINTERP(from, to, fraction, line);
    return line;
}

void TMPLINTERP(const TemplateLine& from, const TemplateLine& to, double fraction, TemplateLine& line) {
    line.clear();
    // Each step takes in a point of either line, or of both.
    line.reserve(from.size() + to.size());
    const auto add = [&](Pairing at, int code) {
        line.push_back({std::lerp(from[at.from].x, to[at.to].x, fraction),
                        std::lerp(from[at.from].y, to[at.to].y, fraction), code});
    };
    for (Pairing at;; at = past(from, to, at)) {
        const Pairing pair = next_coded_pair(from, to, at);
        for (; at != pair; at = step_towards(at, pair)) add(at, control::none);
        add(pair, from[pair.from].code);
        if (pair == outer_ends(from, to)) return;
    }
}

StationTemplate station_template(const std::map<int, TEMPLATE>& templates, const TemplateZone& zone,
                                 const DesignRoles& roles) {
    StationTemplate design;
    station_template(templates, zone, roles, design);
    return design;
}

void station_template(const std::map<int, TEMPLATE>& templates, const TemplateZone& zone, const DesignRoles& roles,
                      StationTemplate& design) {
    const TEMPLATE& from = templates.at(zone.from);
    const TEMPLATE& to = templates.at(zone.to);
    // The lines and tables keep their room from the station before; nothing else of it is kept.
    design.layers.resize(roles.NT);
    for (auto& layer : design.layers) {
        for (const Detail detail : both_details) {
            for (const Side side : both_sides) layer[detail][side].clear();
        }
    }
    for (const Side side : both_sides) design.special_slopes[side].clear();
    design.TOE = {};
    design.SUPLIM = {};
    design.earthwork = roles.NE - 1;
    design.fill_ditches = zone.fill_ditches;
    for (std::size_t layer = 0; layer < design.layers.size(); ++layer) {
        for (const Detail detail : both_details) {
            for (const Side side : both_sides) {
                const TemplateLine& line = from.surfaces[layer][detail][side];
                // Inside one template's zone, most of a road, a line blended with itself is the line.
                if (zone.from == zone.to) {
                    blend_line(design, layer, detail, side, line);
                    continue;
                }
                TMPLINTERP(line, to.surfaces[layer][detail][side], zone.fraction, design.blend);
                blend_line(design, layer, detail, side, design.blend);
            }
        }
    }
    SLOPEINTRP(design, from, to, zone.fraction);
}

void GRADEAPPLY(StationTemplate& design, double grade) {
    for (auto& layer : design.layers) {
        for (const Detail detail : both_details) {
            for (const Side side : both_sides) {
                for (SectionPoint& point : layer[detail][side]) point.elevation += grade;
            }
        }
    }
}

}  // namespace vorentis::klcoor
