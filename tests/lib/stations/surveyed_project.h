#pragma once

// Projects whose ground is known everywhere, for the tests of the programs that build sections.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/stations/route.h"
#include "tests/support/workspace.h"

namespace vorentis {

/// The PIs with their deflections and stations worked out.
inline Route route_through(Alignment pis, double start_station, const Equations& equations = {}) {
    pis.front().station = start_station;
    restation(pis);
    return {pis, equations};
}

inline Route straight(PlanPoint from, PlanPoint to, double start_station = 0) {
    return route_through({{from}, {to}}, start_station);
}

inline void write_route(Workspace& work, const Route& route, std::string_view alignment, std::string_view equations) {
    ProjectUpdate update(work.files);
    write_alignment(update, alignment, route.alignment);
    write_equations(update, equations, route.equations);
    update.commit();
}

/// As the alignment editor leaves a project that has no design alignment of its own.
inline void write_survey_route(Workspace& work, const Route& route) {
    write_route(work, route, KLSAG, KLSEQ);
    write_route(work, route, KLDAG, KLDEQ);
}

/// Changes the sections of a set, and saves them.
inline void edit_sections(Workspace& work, Project project, const std::function<void(Project&, SectionStore&)>& edit) {
    ProjectUpdate update(work.files);
    SectionStore store(update, project);
    edit(project, store);
    PROJSAVE(update, project);
    update.commit();
}

using Ground = std::function<double(PlanPoint)>;

inline double tilted_plane(PlanPoint point) { return 300 + 0.04 * point.east - 0.025 * point.north; }

/// What a surveyor would measure at a running station.
inline Polyline shots_at(const Route& route, double running, const std::vector<double>& offsets, const Ground& ground) {
    const StationPosition position = STAPOS(ALIGNGEOM(route.alignment), running);
    Polyline shots;
    for (const double offset : offsets) shots.push_back({offset, ground(position.at_offset(offset))});
    return shots;
}

inline std::vector<double> stations_of(const Project& project) {
    std::vector<double> stations;
    for (const XSECROW& section : project.sections) stations.push_back(section.station);
    return stations;
}

inline Polyline points_at(Workspace& work, int index, int surface = ground_surface) {
    const Project project = read_project(work.files);
    return SectionReader(work.files, project).points(project.sections.at(index), surface);
}

/// The elevation of a line of points at an offset, straight between them and level beyond.
inline double height_on(const Polyline& line, double offset) {
    const auto after = std::ranges::upper_bound(line, offset, {}, &SectionPoint::offset);
    if (after == line.begin()) return line.front().elevation;
    if (after == line.end()) return line.back().elevation;
    const SectionPoint before = *(after - 1);
    return before.elevation +
           (after->elevation - before.elevation) * (offset - before.offset) / (after->offset - before.offset);
}

inline void PrintTo(const SectionPoint& point, std::ostream* out) {
    *out << '(' << point.offset << ", " << point.elevation << ')';
}

MATCHER_P(PointNear, tolerance, "") {
    const auto& [actual, expected] = arg;
    return std::abs(actual.offset - expected.offset) <= tolerance &&
           std::abs(actual.elevation - expected.elevation) <= tolerance;
}

inline auto Follows(const Polyline& expected, double tolerance = 0.0005) {
    return testing::Pointwise(PointNear(tolerance), expected);
}

}  // namespace vorentis
