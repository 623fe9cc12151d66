#include "programs/klcoor/end_areas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "lib/design/area_sum.h"
#include "lib/project/design_roles.h"
#include "lib/sections/geometry.h"
#include "programs/klcoor/columns.h"
#include "programs/klcoor/overbreak_line.h"

namespace vorentis::klcoor {
namespace {

/// One material in a column, from its top down to the next surface that is there. The lowest has no bottom.
struct Stratum {
    std::size_t material;
    double top;
    std::optional<double> bottom;
    bool stripped;
};

/// At a vertical face on the centre line, the elevation on its right.
double centre_elevation(const Polyline& surface, double TOL) {
    const auto right = std::ranges::find_if(surface, [&](SectionPoint point) { return point.offset >= TOL; });
    if (right == surface.begin()) return 0;
    const SectionPoint left = *(right - 1);
    if (left.offset > -TOL) return left.elevation;
    return right == surface.end() ? 0 : SECTELEV(0, left, *right, TOL);
}

/// The stages before the one measured, each with the ground that it began on and its actual surface.
struct EarlierStages {
    std::span<const Polyline> grounds;
    std::span<const Polyline> actuals;
};

/// The cut of each material and the fill, added up column by column. A section is measured one takeoff at a time,
/// and the sums are kept in the run's buffers, so that a takeoff takes no memory of its own. A takeoff of an actual
/// surface comes after earlier stages; the design's is kept apart from that work, which it has no need of.
template <bool after_earlier_stages>
class Takeoff {
public:
    /// The layers lie nowhere above the ground that an earlier stage left where it dug down: a stage that dug them
    /// out took them away, and one that filled over them did not lift them.
    Takeoff(const Project& project, const std::vector<Polyline>& originals, EndAreaBuffers& buffers,
            EarlierStages earlier = {})
        : originals_(originals),
          earlier_(earlier),
          buffers_(buffers),
          stripped_down_to_(buffers.stripped_down_to),
          cuts_(buffers.cuts) {
        stripped_down_to_.assign(originals.size(), std::nullopt);
        cuts_.assign(originals.size(), AreaSum());
        // Stripping goes down to the next surface that this section has, and needs that surface to be measured at all.
        std::optional<std::size_t> next;
        for (std::size_t material = originals.size(); material-- > 0;) {
            if (project.surfaces[material].stripped) stripped_down_to_[material] = next;
            if (stripped_down_to_[material] && !lowest_stripped_) lowest_stripped_ = material;
            if (!originals[material].empty()) next = material;
        }
    }
    Takeoff(const Takeoff&) = delete;
    Takeoff& operator=(const Takeoff&) = delete;

    /// Visits the columns of these surfaces where the first of them and the ground are; the levels of the earlier
    /// grounds and then of the originals follow.
    void scan(std::initializer_list<const Polyline*> surfaces, auto visit) {
        std::vector<const Polyline*>& scanned = buffers_.surfaces;
        scanned.assign(surfaces);
        for (const Polyline& ground : earlier_.grounds) scanned.push_back(&ground);
        for (const Polyline& actual : earlier_.actuals) scanned.push_back(&actual);
        for (const Polyline& original : originals_) scanned.push_back(&original);
        for_each_column(scanned, buffers_.columns, [&](const Column& column) {
            const Level level = column.levels.front();
            const Level ground = tops(column).front();
            if (!level || !ground) return;
            if constexpr (after_earlier_stages) work_through_earlier_stages(column, surfaces.size());
            visit(column, *level, *ground);
        });
    }

    /// Brings the ground to a level: it is dug down to what a surface there leaves, and filled up from that.
    void grade(const Column& column, double level, double ground) {
        const double left = ground_left_under(column, level, ground);
        excavate(column, ground, left);
        fill_.add(column.area(level - left));
    }

    /// What a surface at a level leaves of the ground under it: the ground cut down to the level, or, where
    /// stripped material lies below the level, the bottom of the lowest such material.
    double ground_left_under(const Column& column, double level, double ground) const {
        return stripped_ground(column, level).value_or(std::min(level, ground));
    }

    /// Takes out what ground there is between two levels, each material its own.
    void excavate(const Column& column, double from, double down_to) {
        for_each_stratum(column, [&](const Stratum& stratum) {
            const double bottom = std::max(down_to, stratum.bottom.value_or(down_to));
            cuts_[stratum.material].add(column.area(std::min(from, stratum.top) - bottom));
            // What lies further down is below the dig.
            return bottom > down_to;
        });
    }

    VOLREC record(const Polyline& surface, double TOL) const {
        const EndArea fill = fill_.total(TOL);
        VOLREC areas{centre_elevation(surface, TOL), fill.area, fill.centroid};
        areas.materials.reserve(cuts_.size());
        for (const AreaSum& cut : cuts_) areas.materials.push_back(cut.total(TOL));
        return areas;
    }

private:
    std::span<const Level> tops(const Column& column) const { return column.levels.last(originals_.size()); }

    /// Takes the column being visited through the stages before this one, and lowers its layers, whose levels the
    /// run's room holds, under the ground that each of them left where it dug down, before it filled. What a stage
    /// filled in is no stripped material, whatever material it is booked as when it is dug again, so it is not
    /// stripped twice. The levels of the earlier grounds and then of their actual surfaces follow the surfaces scanned.
    void work_through_earlier_stages(const Column& column, std::size_t surfaces) {
        const std::span<Level> levels = buffers_.columns.levels;
        const std::size_t stages = earlier_.grounds.size();
        const std::span<const Level> grounds = levels.subspan(surfaces, stages);
        const std::span<const Level> actuals = levels.subspan(surfaces + stages, stages);
        const std::span<Level> originals = levels.last(originals_.size());
        std::vector<Level>& surveyed = buffers_.surveyed;
        surveyed.assign(originals.begin(), originals.end());
        undisturbed_below_ = std::numeric_limits<double>::infinity();
        for (std::size_t stage = 0; stage < stages; ++stage) {
            if (!grounds[stage] || !actuals[stage]) continue;
            originals.front() = grounds[stage];
            lower_layers(originals, surveyed);
            undisturbed_below_ =
                std::min(undisturbed_below_, ground_left_under(column, *actuals[stage], *grounds[stage]));
        }
        originals.front() = surveyed.front();
        lower_layers(originals, surveyed);
    }

    /// Each layer below the ground as surveyed, but nowhere above what the stages so far left undisturbed.
    void lower_layers(std::span<Level> layers, const std::vector<Level>& surveyed) const {
        for (std::size_t layer = 1; layer < layers.size(); ++layer) {
            if (surveyed[layer]) layers[layer] = std::min(*surveyed[layer], undisturbed_below_);
        }
    }

    /// Stripped material is taken out wherever a surface lies above its bottom, and with it all that lies on it.
    /// The ground that is left is the bottom of the lowest such material; nothing where there is none. Where the
    /// layer has pinched out there is nothing to take out, so nothing is dug down to it.
    std::optional<double> stripped_ground(const Column& column, double level) const {
        std::optional<double> left;
        if (!lowest_stripped_) return left;
        for_each_stratum(column, [&](const Stratum& stratum) {
            const double top = after_earlier_stages ? std::min(stratum.top, undisturbed_below_) : stratum.top;
            if (stratum.stripped && *stratum.bottom < std::min(level, top)) left = stratum.bottom;
            return stratum.material < *lowest_stripped_;
        });
        return left;
    }

    /// Visits the materials from the ground down, for as long as each visit asks for the next. A layer that was
    /// surveyed above the one over it lies on it.
    void for_each_stratum(const Column& column, auto visit) const {
        const std::span<const Level> levels = tops(column);
        std::size_t material = 0;
        double top = *levels.front();
        for (std::size_t below = 1; below < levels.size(); ++below) {
            if (!levels[below]) continue;
            const double bottom = std::min(*levels[below], top);
            if (!visit(Stratum{material, top, bottom, stripped_down_to_[material] == below})) return;
            material = below;
            top = bottom;
        }
        visit(Stratum{material, top, std::nullopt, false});
    }

    const std::vector<Polyline>& originals_;
    EarlierStages earlier_;
    EndAreaBuffers& buffers_;
    std::vector<std::optional<std::size_t>>& stripped_down_to_;
    std::vector<AreaSum>& cuts_;
    /// The lowest material that is stripped; none further down need be looked at for stripping.
    std::optional<std::size_t> lowest_stripped_;
    /// In the column being visited, the lowest ground that an earlier stage left; what lies above it was filled in.
    double undisturbed_below_ = std::numeric_limits<double>::infinity();
    AreaSum fill_;
};

using DesignTakeoff = Takeoff<false>;
using StageTakeoff = Takeoff<true>;

template <bool after_earlier_stages>
VOLREC graded_areas(Takeoff<after_earlier_stages>&& takeoff, const Polyline& surface, double TOL) {
    takeoff.scan({&surface},
                 [&](const Column& column, double level, double ground) { takeoff.grade(column, level, ground); });
    return takeoff.record(surface, TOL);
}

VOLREC undercut_areas(DesignTakeoff&& takeoff, const Polyline& undercut, const Polyline& earthwork, double TOL) {
    // The undercut's excess begins where the earthwork surface has left the ground, stripped or cut.
    takeoff.scan({&undercut, &earthwork}, [&](const Column& column, double level, double ground) {
        const Level earthwork_level = column.levels[1];
        const double left = earthwork_level ? takeoff.ground_left_under(column, *earthwork_level, ground) : ground;
        takeoff.excavate(column, left, level);
    });
    return takeoff.record(undercut, TOL);
}

/// Between the hinges all of an actual surface counts; behind a cut slope, only what lies above the overbreak line.
VOLREC areas_inside(StageTakeoff&& takeoff, const Polyline& actual, const PerSide<Polyline>& overbreak, double TOL) {
    const Polyline left(overbreak[Side::left].rbegin(), overbreak[Side::left].rend());
    takeoff.scan({&actual, &left, &overbreak[Side::right]}, [&](const Column& column, double level, double ground) {
        const Side side = column.offset < 0 ? Side::left : Side::right;
        const Level line = column.levels[side == Side::left ? 1 : 2];
        if (overbreak[side].empty() || outward(side) * (column.offset - overbreak[side].front().offset) < 0) {
            takeoff.grade(column, level, ground);
        } else if (line) {
            // Where the actual was dug below the line, it is paid only down to the line, and nothing was placed:
            // neither a stripped layer under it nor a hole that an earlier stage dug behind it is refilled.
            const double pay_line = std::min(*line, ground);
            if (level >= pay_line) {
                takeoff.grade(column, level, ground);
            } else {
                takeoff.excavate(column, ground, pay_line);
            }
        }
    });
    return takeoff.record(actual, TOL);
}

/// A surface laid over part of another's width: the new one where it reaches, the old one on either side, with a
/// step at each end of the new one.
Polyline laid_over(const Polyline& old, const Polyline& laid, double TOL) {
    const double first = laid.front().offset;
    const double last = laid.back().offset;
    const auto inside = std::ranges::find_if(old, [&](SectionPoint point) { return point.offset >= first - TOL; });
    const auto beyond = std::ranges::find_if(old, [&](SectionPoint point) { return point.offset > last + TOL; });
    Polyline result(old.begin(), inside);
    const auto add_step = [&](double offset, Polyline::const_iterator next) {
        if (next == old.begin() || next == old.end()) return;
        result.push_back({offset, SECTELEV(offset, *(next - 1), *next, TOL)});
    };
    add_step(first, inside);
    result.insert(result.end(), laid.begin(), laid.end());
    add_step(last, beyond);
    result.insert(result.end(), beyond, old.end());
    return result;
}

std::vector<std::optional<ActualAreas>> actual_areas(const Project& project, const SectionSurfaces& section,
                                                     PerSide<Polyline> overbreak, double TOL, EndAreaBuffers& buffers) {
    std::vector<std::optional<ActualAreas>> areas(section.actual.size());
    // Each stage's actual surface becomes the ground of the next; the layers stay as surveyed, under the grounds that
    // the stages before left.
    std::vector<Polyline> originals = section.originals;
    std::vector<Polyline> earlier_grounds;
    std::vector<Polyline> earlier_actuals;
    for (std::size_t stage = 0; stage < areas.size(); ++stage) {
        const Polyline& actual = section.actual[stage];
        if (actual.empty()) continue;
        const auto takeoff = [&] {
            return StageTakeoff(project, originals, buffers, {earlier_grounds, earlier_actuals});
        };
        VOLREC whole = graded_areas(takeoff(), actual, TOL);
        areas[stage] = {std::move(whole), areas_inside(takeoff(), actual, overbreak, TOL)};

        Polyline& ground = originals.front();
        earlier_grounds.push_back(ground);
        earlier_actuals.push_back(actual);
        ground = laid_over(ground, actual, TOL);
        for (const Side side : both_sides) recut_overbreak(overbreak[side], side, ground, TOL);
    }
    return areas;
}

}  // namespace

StationAreas ENDAREA(const Project& project, const SectionSurfaces& section, double TOL, EndAreaBuffers& buffers) {
    const DesignRoles roles = design_roles(project);
    const Polyline none;
    const auto design = [&](int number) -> const Polyline& { return number > 0 ? section.design[number - 1] : none; };
    const Polyline& earthwork = design(roles.NE);
    const auto fresh_takeoff = [&] { return DesignTakeoff(project, section.originals, buffers); };

    StationAreas areas;
    if (roles.NE > 1) {
        PAVEREC& pavement = areas.pavement.emplace();
        pavement.layers.reserve(roles.NE - 1);
        for (int top = 1; top < roles.NE; ++top) {
            pavement.layers.push_back(POLYAREA(design(top + 1), design(top), TOL, buffers.columns));
        }
    }
    if (!earthwork.empty()) areas.earthwork = graded_areas(fresh_takeoff(), earthwork, TOL);
    if (roles.has_undercut() && !design(roles.undercut()).empty()) {
        areas.undercut = undercut_areas(fresh_takeoff(), design(roles.undercut()), earthwork, TOL);
    }
    if (!section.actual.empty()) {
        const Polyline& overbreak = roles.has_overbreak ? design(roles.overbreak()) : none;
        areas.actual = actual_areas(project, section, overbreak_sides(overbreak), TOL, buffers);
    }
    return areas;
}

StationAreas ENDAREA(const Project& project, const SectionSurfaces& section, double TOL) {
    EndAreaBuffers buffers;
    return ENDAREA(project, section, TOL, buffers);
}

}  // namespace vorentis::klcoor
