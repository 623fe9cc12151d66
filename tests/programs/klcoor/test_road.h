#pragma once

// A small road that a test describes in memory and stores as a project.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "lib/alignment/alignment_files.h"
#include "lib/design/element_files.h"
#include "lib/design/end_area_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/templates/template_files.h"
#include "tests/support/workspace.h"

namespace vorentis {

inline Polyline level(double elevation, double half_width = 100) {
    return {{-half_width, elevation}, {half_width, elevation}};
}

/// Ground that rises to the right by a fraction.
inline Polyline hillside(double elevation, double rise) {
    return {{-100, elevation - 100 * rise}, {100, elevation + 100 * rise}};
}

/// The angle of a slope of so many units across for each one up; negative for a fill.
inline double slope_of(double across) { return std::atan(1 / across); }

inline PerSide<TemplateLine> mirrored(const TemplateLine& right) {
    TemplateLine left = right;
    for (TMPLPOINT& point : left) point.x = -point.x;
    return {left, right};
}

/// A symmetrical template from the right halves of its surfaces, the same in cut and fill, with 2:1 slopes.
inline TEMPLATE template_of(const std::vector<TemplateLine>& surfaces) {
    TEMPLATE design;
    for (const TemplateLine& right : surfaces) design.surfaces.push_back({mirrored(right), mirrored(right)});
    for (const Side side : both_sides) {
        design.side_slopes[Detail::cut][side] = {{slope_of(2), 0}};
        design.side_slopes[Detail::fill][side] = {{slope_of(-2), 0}};
    }
    return design;
}

/// Level and 24 wide: on level ground, a depth d gives the area d (24 + 2 d).
inline TEMPLATE flat_template() { return template_of({{{0, 0, 1}, {12, 0, 2}}}); }

/// The same with a ditch in cut: 2 deep at offset 20, and 2 wide at the bottom.
inline TEMPLATE ditched_template() {
    TEMPLATE design = flat_template();
    design.surfaces[0][Detail::cut] = mirrored({{0, 0, 1}, {12, 0, 2}, {20, -2, 3}, {22, -2, 0}});
    return design;
}

/// The keys that enter two stations.
inline std::string range_keys(double from, double to) {
    return "type " + fixed_text(from, 2) + "\nkey ENTER\ntype " + fixed_text(to, 2) + "\nkey ENTER\n";
}

/// Straight, and level at elevation 100, until the test says otherwise.
struct TestRoad {
    explicit TestRoad(const std::vector<SURFROW>& materials = {{"EARTH"}},
                      const std::vector<std::string>& design = {"SUBGRADE"},
                      const std::vector<std::string>& actual = {}) {
        for (const SURFROW& material : materials) project.add_surface(SurfaceClass::original, material);
        for (const std::string& name : design) project.add_surface(SurfaceClass::design, {name});
        for (const std::string& name : actual) project.add_surface(SurfaceClass::actual, {name});
    }

    /// The surfaces go by their global numbers; those not given have no points.
    void add_section(double station, const std::vector<Polyline>& surfaces, SectionKind kind = SectionKind::regular) {
        project.sections.push_back(project.blank_section(station, kind));
        points.push_back(surfaces);
    }

    /// One curve, whose PI is 1000 from the start.
    void bend(double degrees, double radius, double spiral = 0) {
        const PlanPoint ahead{1000 * std::sin(to_radians(degrees)), 1000 + 1000 * std::cos(to_radians(degrees))};
        alignment = {{}, {.point = {0, 1000}, .radius = radius, .spiral_in = spiral, .spiral_out = spiral}, {ahead}};
        restation(alignment);
    }

    void store(Workspace& space) const {
        Project stored = project;
        ProjectUpdate update(space.files);
        SectionStore sections(update, stored);
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (int surface = 1; surface <= std::ssize(points[i]); ++surface) {
                sections.write(stored.sections[i], surface, points[i][surface - 1]);
            }
        }
        PROJSAVE(update, stored);
        write_alignment(update, KLDAG, alignment);
        write_equations(update, KLDEQ, equations);
        write_superelevation(update, superelevation);
        write_profile(update, profile, {});
        write_template_locations(update, locations);
        for (const auto& [number, design] : templates) WRITETEMP(update, number, design);
        write_ditches(update, ditches);
        write_right_of_way_offsets(update, right_of_way);
        update.commit();
    }

    Project project;
    std::vector<std::vector<Polyline>> points;
    Alignment alignment{{}, {.point = {0, 100000}, .station = 100000}};
    Equations equations;
    std::vector<Superelevation> superelevation;
    std::vector<VPIREC> profile{{0, 100}, {100000, 100}};
    std::vector<TLOCREC> locations{{0, 1}, {100000, 1}};
    std::map<int, TEMPLATE> templates{{1, flat_template()}};
    DitchProfiles ditches;
    RightOfWayOffsets right_of_way;
};

/// The points that a project holds for the section with an index, on a surface.
inline Polyline stored_points(Workspace& space, int index, int surface) {
    const Project project = read_project(space.files);
    return SectionReader(space.files, project).points(project.sections[index], surface);
}

inline VOLREC stored_areas(Workspace& space, const std::string& code, int record = 1) {
    return VOLIO(space.files.read_records(code, VOLREC::length(read_project(space.files).NO)), record);
}

/// A long road over uneven ground of three materials, with a pavement, for the benchmarks.
inline TestRoad long_road(int stations, int points) {
    TestRoad road({{"TOPSOIL", -10, true}, {"SOIL", -15}, {"ROCK", 20}}, {"FINISHED", "SUBGRADE"});
    road.project.MNOP = points;
    road.bend(30, 2000, 200);
    road.superelevation = {{}, {6, {0, 200, 40, 80}, {0, 200, 40, 80}}, {}};
    road.templates[1] = template_of({{{0, 0, 1}, {12, -0.25, 2}, {16, -1.25, 0}},
                                     {{0, -1, 1}, {12, -1.25, 2}, {16, -1.25, 0}, {24, -3.25, 3}, {26, -3.25, 0}}});
    for (int i = 0; i < stations; ++i) {
        std::vector<Polyline> surfaces(3);
        for (int layer = 0; layer < 3; ++layer) {
            for (int n = 0; n < points; ++n) {
                const double offset = -80 + 160.0 * n / (points - 1) + 0.03 * layer;
                const double ground =
                    100 + 8 * std::sin(i / 7.0) + offset * std::cos(i / 11.0) / 10 + std::sin(offset / 5);
                surfaces[layer].push_back({offset, ground - layer * layer});
            }
        }
        road.add_section(25.0 * i, surfaces);
    }
    return road;
}

}  // namespace vorentis
