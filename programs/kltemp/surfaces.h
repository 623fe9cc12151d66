#pragma once

// What can be done to the surfaces of a template. A side of a surface that is not entered yet is an empty line.

#include <optional>

#include "lib/project/design_roles.h"
#include "lib/templates/template.h"

namespace vorentis::kltemp {

/// One side of one detail of one design surface, which counts from 0.
struct LineId {
    int surface = 0;
    Detail detail = Detail::cut;
    Side side = Side::right;
    bool operator==(const LineId&) const = default;
};

inline TemplateLine& line_of(TEMPLATE& design, LineId id) { return design.surfaces[id.surface][id.detail][id.side]; }
inline const TemplateLine& line_of(const TEMPLATE& design, LineId id) {
    return design.surfaces[id.surface][id.detail][id.side];
}

inline int earthwork_surface(const DesignRoles& roles) { return roles.NE - 1; }
inline bool is_full(const TemplateLine& line) { return line.size() >= max_template_points; }

/// The surface from whose last point a side's slopes start: the lowest entered, down to the earthwork surface.
int slope_surface(const TEMPLATE& design, Detail detail, Side side, const DesignRoles& roles);
/// That last point; the profile grade while the side has no points.
TMPLPOINT hinge_point(const TEMPLATE& design, Detail detail, Side side, const DesignRoles& roles);

enum class Closing { done, misses, too_many_points };

/// Ends a lower surface of the CUT detail where a slope from its last point meets the surface above; without a
/// slope, its last segment is prolonged or shortened to there. Down to the earthwork surface, it then takes over
/// the outer part of the surface above. Nothing changes unless all of it can be done.
Closing close_surface(TEMPLATE& design, LineId id, std::optional<double> slope, const DesignRoles& roles, double TOL);

/// Starts a side of the FILL detail as what cut and fill have in common: the pavement, without the ditch.
void start_fill(TEMPLATE& design, Side side, const DesignRoles& roles, double TOL);

/// Makes the left side the mirror image of the right.
void MIRRORSIDE(TEMPLATE& design);

/// The left side of one template with all the rest of another.
TEMPLATE joined(const TEMPLATE& left_source, const TEMPLATE& right_source);

/// Gives each left side the centre point of its right side.
void share_centre_points(TEMPLATE& design);

/// Moves a point, and all points outward of it by as much.
void GROUPMOVE(TemplateLine& line, int index, double x, double y);

/// The first line whose surface does not close with the one under it.
std::optional<LineId> first_open_end(const TEMPLATE& design, const DesignRoles& roles, double TOL);

/// True when both sides of the earthwork surface in cut have a toe of foreslope.
bool has_both_toes(const TEMPLATE& design, const DesignRoles& roles);

}  // namespace vorentis::kltemp
