#pragma once

// Templates are given only at their locations. Between two of them the section changes linearly.

#include <map>
#include <optional>
#include <vector>

#include "lib/design/element_files.h"
#include "lib/klulib/records.h"
#include "lib/project/design_roles.h"
#include "lib/templates/template.h"

namespace vorentis::klcoor {

/// The template that applies at one station. Its lines run from the centre outward, on either side; their heights
/// are measured from the profile grade until `GRADEAPPLY` makes them elevations.
struct StationTemplate {
    std::vector<PerDetail<PerSide<Polyline>>> layers;
    /// The index of the earthwork surface in `layers`.
    std::size_t earthwork = 0;
    /// The index of the toe of foreslope in the earthwork surface's cut line.
    PerSide<std::optional<std::size_t>> TOE;
    /// The offset out to which superelevation rotates the section; 0 when the template marks none.
    PerDetail<PerSide<double>> SUPLIM;
    PerSide<std::vector<double>> special_slopes;
    PerDetail<PerSide<SlopeTable>> side_slopes;
    double overbreak = 0;
    bool fill_ditches = false;
    /// Room for each line as it is blended between the two templates, kept from one station to the next.
    TemplateLine blend;

    Polyline& earthwork_line(Detail detail, Side side) { return layers[earthwork][detail][side]; }
    const Polyline& earthwork_line(Detail detail, Side side) const { return layers[earthwork][detail][side]; }
};

/// A place in the transition between two templates.
struct TemplateZone {
    int from = 0;  ///< template number
    int to = 0;
    double fraction = 0;
    bool fill_ditches = false;
};

/// The zone of a running station. Before the first location and after the last, their templates go on unchanged.
TemplateZone TMPLZONE(const std::vector<TLOCREC>& locations, double station);

/// Moves each point that is not outward of the one before it out by a hair, so that no face is quite vertical.
TEMPLATE with_offsets_apart(TEMPLATE design, double TOL);

/// One side of a surface part of the way from one template to the next. Points of like code are paired, and those
/// between them in turn. A point keeps its code only where the pairing was made by it, or at the outer end.
TemplateLine TMPLINTERP(const TemplateLine& from, const TemplateLine& to, double fraction);
/// The same into a line whose room is used again.
void TMPLINTERP(const TemplateLine& from, const TemplateLine& to, double fraction, TemplateLine& line);

StationTemplate station_template(const std::map<int, TEMPLATE>& templates, const TemplateZone& zone,
                                 const DesignRoles& roles);
/// The same into a template whose room is used again.
void station_template(const std::map<int, TEMPLATE>& templates, const TemplateZone& zone, const DesignRoles& roles,
                      StationTemplate& design);

/// Lifts every line to the profile grade.
void GRADEAPPLY(StationTemplate& design, double grade);

}  // namespace vorentis::klcoor
