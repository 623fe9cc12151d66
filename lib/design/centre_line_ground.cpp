/*
 * Finds the ground elevation at offset 0 for one section after another, from the first points that
 * reach or pass the centre line.
 */
#include "lib/design/centre_line_ground.h"

#include <cmath>

#include "lib/project/section_store.h"

namespace vorentis {

std::optional<double> centre_line_elevation(const Polyline& surface, double TOL) {
    if (surface.size() == 1 && std::abs(surface[0].offset) < TOL) return surface[0].elevation;
    for (std::size_t i = 1; i < surface.size(); ++i) {
        const SectionPoint& before = surface[i - 1];
        const SectionPoint& point = surface[i];
        if (point.offset <= -TOL) continue;
        if (point.offset < TOL) return point.elevation;
        const double run = point.offset - before.offset;
        // Only a first pair wholly to the right can be this close together; dividing by its run
        // would fail.
        if (std::abs(run) < TOL) return before.elevation;
        // From (-10, 100) to (30, 108) the run is 40, which gives 100 + 10 * 8 / 40 = 102.
        return before.elevation - before.offset * (point.elevation - before.elevation) / run;
    }
    return std::nullopt;
}

std::vector<double> CLGROUND(const DataFiles& files, const Project& project, double TOL) {
    SectionReader reader(files, project);
    std::vector<double> elevations;
    for (const XSECROW& section : project.sections) {
        const auto elevation = centre_line_elevation(reader.points(section, ground_surface), TOL);
        elevations.push_back(elevation.value_or(elevations.empty() ? 0 : elevations.back()));
    }
    return elevations;
}

}  // namespace vorentis
