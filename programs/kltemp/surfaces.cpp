/*
 * Works on the surface lines of a template: closes a lower surface against the one above, derives
 * the fill detail from the cut, mirrors and joins sides, and checks that surfaces meet. Lines run
 * from the centre outward, and surface numbers grow downward. Points count as the same when they
 * lie within TOL of each other, so a closing point is looked up by place and not by index. The
 * left and right lines of a surface both begin with the centre point, and operations that copy a
 * side restore that at the end.
 */
#include "programs/kltemp/surfaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lib/sections/geometry.h"

namespace vorentis::kltemp {
namespace {

// Compares place only. Two points with different control codes can still be the same point.
bool same_point(const TMPLPOINT& one, const TMPLPOINT& other, double TOL) {
    return std::abs(one.x - other.x) < TOL && std::abs(one.y - other.y) < TOL;
}

/// The index of a line's first point in that place.
std::optional<int> find_point(const TemplateLine& line, const TMPLPOINT& place, double TOL) {
    for (int index = 0; index < std::ssize(line); ++index) {
        if (same_point(line[index], place, TOL)) return index;
    }
    return std::nullopt;
}

// The tolerance gives even a level or vertical segment, whose two ends agree in one coordinate, a
// band in which crossings are accepted.
bool between(double value, double one_end, double other_end, double TOL) {
    return value > std::min(one_end, other_end) - TOL && value < std::max(one_end, other_end) + TOL;
}

// Needs a surface of 1 or more, as nothing lies above surface 0.
LineId above(LineId id) { return {id.surface - 1, id.detail, id.side}; }

// The angle lies between -90 and 90 degrees, measured outward. On the left, (-10, 0) to (-14, -2)
// gives atan(-0.5), which falls outward just as its mirror image does.
double outward_angle(const TMPLPOINT& from, const TMPLPOINT& to, Side side, double TOL) {
    if (std::abs(to.x - from.x) < TOL) return std::copysign(std::numbers::pi / 2, to.y - from.y);
    return std::atan((to.y - from.y) * outward(side) / (to.x - from.x));
}

/// Finds where a slope meets a line, no nearer to the centre than it starts, and makes that a point of the line.
std::optional<TMPLPOINT> meet(TemplateLine& line, const TMPLPOINT& start, double angle, Side side, double TOL) {
    const SectionPoint far{start.x + 100 * outward(side) * std::cos(angle), start.y + 100 * std::sin(angle)};
    // Segments are tried from the centre outward and the first accepted crossing wins, even if the
    // slope meets the line again further out.
    for (int index = 1; index < std::ssize(line); ++index) {
        const TMPLPOINT inner = line[index - 1];
        const TMPLPOINT outer = line[index];
        const auto crossing = SEGCROSS({start.x, start.y}, far, {inner.x, inner.y}, {outer.x, outer.y}, TOL);
        if (!crossing) continue;
        const TMPLPOINT point{crossing->offset, crossing->elevation, control::none};
        if (!between(point.x, inner.x, outer.x, TOL) || !between(point.y, inner.y, outer.y, TOL)) continue;
        if (outward(side) * (point.x - start.x) < -TOL) continue;

        // An existing point is used again, with its control code, so that the line does not get
        // two points in one place.
        if (same_point(point, inner, TOL)) return inner;
        if (same_point(point, outer, TOL)) return outer;
        line.insert(line.begin() + index, point);
        return point;
    }
    return std::nullopt;
}

/// A closed surface goes on along the one above, which ends where they meet; but never short of the surface that
/// rests on it in turn.
void merge(TEMPLATE& design, LineId id, double TOL) {
    TemplateLine& lower = line_of(design, id);
    TemplateLine& upper = line_of(design, above(id));
    const auto meeting = find_point(upper, lower.back(), TOL);
    if (!meeting) return;
    // Copies the outer part before the upper line is cut. With upper A B M C D and lower ending at
    // M, lower goes on with C D and upper becomes A B M.
    lower.insert(lower.end(), upper.begin() + *meeting + 1, upper.end());

    std::optional<int> last = meeting;
    if (id.surface > 1) {
        const TMPLPOINT& resting = line_of(design, above(above(id))).back();
        // If the surface above upper ends at or beyond the meeting point, upper is kept out to
        // that end. When that end is not a point of upper, last becomes empty and upper is not
        // shortened.
        if (outward(id.side) * (upper[*meeting].x - resting.x) <= TOL) last = find_point(upper, resting, TOL);
    }
    if (last) upper.resize(*last + 1);
}

/// The outer end of what lies on the earthwork surface, or of the undercut if that is wider.
TMPLPOINT pavement_end(const TEMPLATE& design, Side side, const DesignRoles& roles) {
    // Reads the CUT detail, whose lines must have points here. With the earthwork on top, the
    // surface under it sets the end.
    const auto end_of = [&](int surface) { return line_of(design, {surface, Detail::cut, side}).back(); };
    const int earthwork = earthwork_surface(roles);
    if (earthwork == 0) return end_of(earthwork + 1);
    const TMPLPOINT end = end_of(earthwork - 1);
    if (!roles.has_undercut()) return end;
    const TMPLPOINT undercut_end = end_of(earthwork + 1);
    return std::abs(undercut_end.x) > std::abs(end.x) ? undercut_end : end;
}

// Stops at the end point itself, or before the first point further out. With offsets 0, 12, 24, 30
// and an end at 24 it counts 3. The test for the same place also leaves out a vertical drop that
// starts at the end point.
std::size_t points_up_to(const TemplateLine& line, const TMPLPOINT& end, double TOL) {
    std::size_t count = 1;
    while (count < line.size() && !same_point(line[count - 1], end, TOL) &&
           std::abs(line[count].x) <= std::abs(end.x) + TOL) {
        ++count;
    }
    return count;
}

void copy_side(TEMPLATE& target, Side to, const TEMPLATE& source, Side from) {
    for (Detail detail : both_details) {
        for (int surface = 0; surface < std::ssize(target.surfaces); ++surface) {
            TemplateLine& line = line_of(target, {surface, detail, to}) = line_of(source, {surface, detail, from});
            // The factor is -1 from one side to the other and 1 when the side stays the same.
            for (TMPLPOINT& point : line) point.x *= outward(to) * outward(from);
        }
        target.side_slopes[detail][to] = source.side_slopes[detail][from];
    }
    target.special_slopes[to] = source.special_slopes[from];
    // Needed after joining two templates, as the copied left side brings the centre point of its
    // own template.
    share_centre_points(target);
}

}  // namespace

int slope_surface(const TEMPLATE& design, Detail detail, Side side, const DesignRoles& roles) {
    int surface = earthwork_surface(roles);
    while (surface > 0 && line_of(design, {surface, detail, side}).empty()) --surface;
    return surface;
}

TMPLPOINT hinge_point(const TEMPLATE& design, Detail detail, Side side, const DesignRoles& roles) {
    const TemplateLine& line = line_of(design, {slope_surface(design, detail, side, roles), detail, side});
    return line.empty() ? TMPLPOINT{} : line.back();
}

Closing close_surface(TEMPLATE& design, LineId id, std::optional<double> slope, const DesignRoles& roles, double TOL) {
    // All work is done on a copy, and design is assigned only after the last check, so the early
    // returns leave it as it was.
    TEMPLATE closed = design;
    TemplateLine& lower = line_of(closed, id);
    TemplateLine& upper = line_of(closed, above(id));
    if (!slope) {
        // Without a slope the line needs two points at least. The angle is taken before the last
        // point goes, and the search then starts from the point before it, so the new end can be
        // nearer or further out.
        slope = outward_angle(lower[lower.size() - 2], lower.back(), id.side, TOL);
        lower.pop_back();
    }
    const auto closing_point = meet(upper, lower.back(), *slope, id.side, TOL);
    if (!closing_point) return Closing::misses;
    lower.push_back(*closing_point);
    // An undercut lies below the earthwork surface and simply ends at the meeting point, without
    // taking over any of the line above.
    if (id.surface <= earthwork_surface(roles)) merge(closed, id, TOL);
    // Checked after the merge, which can lengthen the lower line; the point inserted by meet can
    // lengthen the upper one.
    if (std::max(lower.size(), upper.size()) > max_template_points) return Closing::too_many_points;
    design = closed;
    return Closing::done;
}

void start_fill(TEMPLATE& design, Side side, const DesignRoles& roles, double TOL) {
    // Pavement lines are taken over whole; only the earthwork line is trimmed below.
    for (auto& surface : design.surfaces) surface[Detail::fill][side] = surface[Detail::cut][side];
    TemplateLine& earthwork = line_of(design, {earthwork_surface(roles), Detail::fill, side});
    // With no pavement to tell where the ditch starts, each side keeps two points; the centre counts for the right.
    const std::size_t kept = roles.NT > 1          ? points_up_to(earthwork, pavement_end(design, side, roles), TOL)
                             : side == Side::right ? 2
                                                   : 3;
    // The minimum keeps resize from filling up a short line with default points.
    earthwork.resize(std::min(kept, earthwork.size()));
    share_centre_points(design);
}

// Source and target are the same template here, which works because reading and writing touch
// different sides.
void MIRRORSIDE(TEMPLATE& design) { copy_side(design, Side::left, design, Side::right); }

TEMPLATE joined(const TEMPLATE& left_source, const TEMPLATE& right_source) {
    TEMPLATE design = right_source;
    copy_side(design, Side::left, left_source, Side::left);
    return design;
}

void share_centre_points(TEMPLATE& design) {
    for (auto& surface : design.surfaces) {
        for (Detail detail : both_details) {
            PerSide<TemplateLine>& lines = surface[detail];
            // Where the left side has points, the right side must have its centre point already,
            // so the right side is to be filled first.
            if (!lines[Side::left].empty()) lines[Side::left].front() = lines[Side::right].front();
        }
    }
}

void GROUPMOVE(TemplateLine& line, int index, double x, double y) {
    // This has to be a copy, since the first pass overwrites the point. Moving 12 to 14 in offsets
    // 0, 12, 24 gives 0, 14, 26; with a reference, the last point would stay at 24.
    const TMPLPOINT old = line[index];
    for (auto point = line.begin() + index; point != line.end(); ++point) {
        point->x = x + (point->x - old.x);
        point->y = y + (point->y - old.y);
    }
}

// Expects points in every line it compares. Whichever of the two lines fails to meet the other,
// the upper one is reported.
std::optional<LineId> first_open_end(const TEMPLATE& design, const DesignRoles& roles, double TOL) {
    for (Detail detail : both_details) {
        for (Side side : both_sides) {
            for (int surface = 1; surface < roles.NT; ++surface) {
                const LineId id{surface, detail, side};
                const TemplateLine& lower = line_of(design, id);
                const TemplateLine& upper = line_of(design, above(id));
                // Pavement rests on the surface under it; an undercut hangs from the one above.
                const bool undercut = surface > earthwork_surface(roles);
                if (!(undercut ? find_point(upper, lower.back(), TOL) : find_point(lower, upper.back(), TOL)))
                    return above(id);
            }
        }
    }
    return std::nullopt;
}

bool has_both_toes(const TEMPLATE& design, const DesignRoles& roles) {
    return std::ranges::all_of(both_sides, [&](Side side) {
        const TemplateLine& line = line_of(design, {earthwork_surface(roles), Detail::cut, side});
        return std::ranges::count(line, control::toe_of_foreslope, &TMPLPOINT::code) > 0;
    });
}

}  // namespace vorentis::kltemp
