/*
 * Makes the layers of each marked section span the ground and stay below the surface above them. A
 * section is worked from the top down: each layer is widened at both ends, clipped at the last
 * surface that kept any points, and written back with its instrument heights. The order matters,
 * because each resolved layer becomes the limit of the next.
 */
#include "lib/stations/surface_conflicts.h"

#include <algorithm>

namespace vorentis {
namespace {

/// The same line as seen from the other side, so that one rule serves both of its ends.
Polyline mirrored(Polyline line) {
    // Reversing keeps the offsets ascending once their signs change: -10, 0, 12 becomes -12, 0,
    // 10.
    std::ranges::reverse(line);
    for (SectionPoint& point : line) point.offset = -point.offset;
    return line;
}

/// The points that carry a layer out to the ground's left end.
Polyline left_extension(const Polyline& layer, bool absolute, const Polyline& ground, double TOL) {
    const SectionPoint first = layer.front();
    const double edge = ground.front().offset;
    if (first.offset <= edge + TOL) return {};
    if (absolute) {
        // With a single point, or a first segment narrower than TOL, there is no usable slope, and
        // the layer goes on level.
        const bool has_slope = layer.size() > 1 && layer[1].offset - first.offset >= TOL;
        return {{edge, has_slope ? SECTELEV(edge, layer, 0, TOL) : first.elevation}};
    }
    // The depth is measured where the layer begins, or at the ground's right end if it begins
    // beyond that. A layer starting at elevation 99 under ground at 102 has depth 3, so a ground
    // point at 100 further left adds one at 97.
    const double depth = SURFELEV(std::min(first.offset, ground.back().offset), ground, TOL) - first.elevation;
    Polyline extension;
    for (const SectionPoint point : ground)
        if (point.offset <= first.offset - TOL) extension.push_back({point.offset, point.elevation - depth});
    return extension;
}

/// The instrument heights of the shots that a resolved layer has kept.
std::vector<double> inherited_heights(const ClippedSurface& resolved, const std::vector<double>& heights) {
    std::vector<double> inherited(resolved.sources.size());
    // Points made by widening or clipping come from no shot and get height 0.
    std::ranges::transform(resolved.sources, inherited.begin(),
                           [&](int source) { return source == ClippedSurface::no_source ? 0 : heights[source]; });
    return inherited;
}

void resolve_section(SectionStore& store, const Project& project, XSECROW& section, double TOL) {
    const Polyline ground = store.points(section, ground_surface);
    if (ground.size() < 2) return;
    Polyline limit = ground;
    for (int surface = ground_surface + 1; surface <= project.NO; ++surface) {
        const Polyline layer = store.points(section, surface);
        if (layer.empty()) continue;
        const ClippedSurface resolved = resolved_layer(layer, project.surface(surface).absolute, ground, limit, TOL);
        const std::vector<double> heights = inherited_heights(resolved, store.heights(section, surface, layer.size()));
        store.make_room(resolved.points.size());
        store.write(section, surface, resolved.points, heights);
        // A layer that is clipped away entirely sets no limit, so the next one is held against the
        // surface before it.
        if (!resolved.points.empty()) limit = resolved.points;
    }
}

}  // namespace

ClippedSurface resolved_layer(const Polyline& layer, bool absolute, const Polyline& ground, const Polyline& limit,
                              double TOL) {
    Polyline widened = left_extension(layer, absolute, ground, TOL);
    // Must be counted before the layer is appended, as it turns positions in the widened line into
    // positions in the layer. With 2 points added to a layer of 5, source 3 becomes 1, while 1 and
    // 7 become no_source.
    const auto added_left = std::ssize(widened);
    const Polyline right = mirrored(left_extension(mirrored(layer), absolute, mirrored(ground), TOL));
    widened.insert(widened.end(), layer.begin(), layer.end());
    widened.insert(widened.end(), right.begin(), right.end());

    ClippedSurface resolved = CLIPSURF(widened, limit, Keep::below, TOL);
    for (int& source : resolved.sources) {
        const auto in_layer = source - added_left;
        source = in_layer >= 0 && in_layer < std::ssize(layer) ? static_cast<int>(in_layer) : ClippedSurface::no_source;
    }
    return resolved;
}

void SURFFIX(SectionStore& store, StationList& list, double TOL, const std::function<void(double)>& show_station) {
    for (const int index : list.marked_entries()) {
        show_station(list.station(index));
        resolve_section(store, list.project, list.project.sections[index], TOL);
    }
}

}  // namespace vorentis
