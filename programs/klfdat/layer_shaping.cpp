/*
 * Checks single shots against the neighbouring surfaces and rebuilds whole layers from their
 * entered shots. neighbours_of collects the surfaces that SHOTCHK and PTGEN work against. PTGEN
 * drops generated points, sorts, fills the layer out to the ground, and clips it to the surfaces
 * above and then to the one below. Each shot carries its entered mark through all of this, because
 * the next rebuild starts from the marked shots alone.
 */
#include "programs/klfdat/layer_shaping.h"

#include <algorithm>
#include <cmath>

#include "lib/project/project.h"
#include "lib/sections/geometry.h"

namespace vorentis::klfdat {
namespace {

/// Where a layer that ends in a face going down is taken to go on: out of reach of any excavation.
constexpr double bottomless = -9999;
// Below this run, the two outer shots are taken as a vertical face, which has no slope to prolong.
constexpr double least_prolonged_run = 0.01;

Shot generated(double offset, double elevation) { return {offset, elevation, 0, false}; }

Shots parallel_to_ground(const Shots& entered, const Polyline& ground, double TOL) {
    Polyline depths;
    // Depths are taken from the entered shots only, so the points added below do not influence one
    // another.
    for (const Shot& shot : entered)
        depths.push_back({shot.offset, SURFELEV(shot.offset, ground, TOL) - shot.elevation});

    Shots layer = entered;
    for (const SectionPoint& point : ground) {
        const auto is_here = [&](const Shot& shot) { return std::abs(shot.offset - point.offset) <= TOL; };
        if (std::ranges::any_of(entered, is_here)) continue;
        // With depths 2 at offset -10 and 4 at offset 10, a ground point at offset 0 and elevation
        // 50 gets depth 3, hence a point at 47.
        layer.push_back(generated(point.offset, point.elevation - depth_at(point.offset, depths, TOL)));
    }
    // The sort must be stable: entered shots at one offset form a vertical face, and their order
    // tells whether it goes up or down.
    std::ranges::stable_sort(layer, {}, &Shot::offset);
    return layer;
}

Shot prolonged_to(double offset, const Shot& outer, const Shot& inner, double TOL) {
    if (std::abs(outer.offset - inner.offset) >= least_prolonged_run) {
        return generated(offset, SECTELEV(offset, outer.point(), inner.point(), TOL));
    }
    // Compares addresses, not values, so both arguments must refer to elements of the caller's
    // list; copies would make a lone shot look like a face. A lone shot is carried on level, and
    // so is a face that rises outward.
    const bool is_only_shot = &outer == &inner;
    return generated(offset, is_only_shot || inner.elevation < outer.elevation ? outer.elevation : bottomless);
}

Shots extended_to_ground(const Shots& entered, const Polyline& ground, double TOL) {
    // With a single shot, inward is 0 and outer and inner are the same element, which prolonged_to
    // relies on.
    const std::size_t inward = entered.size() > 1 ? 1 : 0;
    const double left = ground.front().offset;
    const double right = ground.back().offset;
    Shots layer;
    if (entered.front().offset > left + TOL) layer.push_back(prolonged_to(left, entered.front(), entered[inward], TOL));
    layer.insert(layer.end(), entered.begin(), entered.end());
    if (entered.back().offset < right - TOL) {
        layer.push_back(prolonged_to(right, entered.back(), entered[entered.size() - 1 - inward], TOL));
    }
    return layer;
}

/// A neighbour that is narrower than the layer steps out of the way at its ends, so that the shots beyond it stay.
Polyline widened(Polyline limit, const Shots& layer, Keep side, double TOL) {
    const double out_of_the_way = side == Keep::below ? 1e9 : -1e9;
    // Both edges are read before anything is inserted, since the first insertion changes the
    // front. For a limit from -20 to 20 and a layer starting at -30, points at -30 and -20 are put
    // in front at the far level, and the limit drops to its true level at -20.
    const double left = limit.front().offset;
    const double right = limit.back().offset;
    if (layer.front().offset < left - TOL) {
        limit.insert(limit.begin(), {{layer.front().offset, out_of_the_way}, {left, out_of_the_way}});
    }
    if (layer.back().offset > right + TOL) {
        limit.insert(limit.end(), {{right, out_of_the_way}, {layer.back().offset, out_of_the_way}});
    }
    return limit;
}

Shots clipped(const Shots& layer, const Polyline& limit, Keep side, double TOL) {
    // A single shot forms no line to clip, and an empty neighbour sets no limit; the layer then
    // comes back unchanged.
    if (layer.size() < 2 || limit.empty()) return layer;
    const ClippedSurface result = CLIPSURF(outline(layer), widened(limit, layer, side, TOL), side, TOL);
    Shots shots;
    for (std::size_t index = 0; index < result.points.size(); ++index) {
        const int source = result.sources[index];
        // A point that comes from a shot keeps that shot's other fields, among them its entered
        // mark. A point without a source is new and counts as generated.
        Shot shot = source == ClippedSurface::no_source ? generated(0, 0) : layer[source];
        shot.offset = result.points[index].offset;
        shot.elevation = result.points[index].elevation;
        shots.push_back(shot);
    }
    return shots;
}

Shots without_doubles(const Shots& layer, double TOL) {
    Shots shots;
    for (const Shot& shot : layer) {
        const bool is_double = !shots.empty() && std::abs(shot.offset - shots.back().offset) < TOL &&
                               std::abs(shot.elevation - shots.back().elevation) < TOL;
        if (is_double) {
            // If either of the two was entered, the merged shot must count as entered, or the next
            // PTGEN would drop it.
            shots.back().entered |= shot.entered;
        } else {
            shots.push_back(shot);
        }
    }
    return shots;
}

}  // namespace

Neighbours neighbours_of(int surface, int NO, const std::vector<Polyline>& surfaces) {
    Neighbours neighbours;
    if (surface != ground_surface) neighbours.ground = surfaces.front();
    // For surface 4 this looks at 3, 2 and 1 in turn, so the nearest comes first. Below, the
    // search stops at the first surface with points, and the place of the surface itself is not
    // read.
    for (int higher = surface - 1; higher >= ground_surface; --higher) {
        if (!surfaces[higher - 1].empty()) neighbours.above.push_back(surfaces[higher - 1]);
    }
    for (int lower = surface + 1; lower <= NO && neighbours.below.empty(); ++lower)
        neighbours.below = surfaces[lower - 1];
    return neighbours;
}

ShotFault SHOTCHK(SectionPoint shot, const Neighbours& neighbours, double TOL) {
    for (const Polyline& cover : neighbours.above) {
        if (!spans(cover, shot.offset, TOL)) continue;
        // The first cover that spans the shot settles the matter, even when it finds no fault;
        // farther covers and the surface below are then not consulted.
        return shot.elevation > SURFELEV(shot.offset, cover, TOL) + TOL ? ShotFault::above_overlying : ShotFault::none;
    }
    if (!spans(neighbours.below, shot.offset, TOL)) return ShotFault::none;
    const bool too_low = shot.elevation < SURFELEV(shot.offset, neighbours.below, TOL) - TOL;
    return too_low ? ShotFault::below_underlying : ShotFault::none;
}

Shots PTGEN(const Shots& shots, PointGeneration generation, const Neighbours& neighbours, double TOL) {
    Shots layer = shots;
    // Points generated earlier are made anew each time, so they follow the entered shots and do
    // not pile up. This happens even when generation is off.
    std::erase_if(layer, [](const Shot& shot) { return !shot.entered; });
    // Deleting can leave nothing but generated points; they are then all that is known of the layer.
    if (layer.empty()) return shots;
    layer = sorted_shots(layer, TOL);

    if (!neighbours.ground.empty()) {
        if (generation == PointGeneration::parallel) layer = parallel_to_ground(layer, neighbours.ground, TOL);
        if (generation == PointGeneration::absolute) layer = extended_to_ground(layer, neighbours.ground, TOL);
    }
    // Each cover clips the result of the one before. The surface below comes last, and doubles are
    // removed only after all clipping, which can bring points together.
    for (const Polyline& cover : neighbours.above) layer = clipped(layer, cover, Keep::below, TOL);
    return without_doubles(clipped(layer, neighbours.below, Keep::above, TOL), TOL);
}

// Depths must not be empty. With 2 at offset -10 and 4 at offset 10, offset -25 gives 2 and offset
// 30 gives 4.
double depth_at(double offset, const Polyline& depths, double TOL) {
    if (offset > depths.back().offset + TOL) return depths.back().elevation;
    return SURFELEV(std::max(offset, depths.front().offset), depths, TOL);
}

}  // namespace vorentis::klfdat
