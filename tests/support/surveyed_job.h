#pragma once

// Putting cross-sections into a workspace, and reading them back.

#include <vector>

#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/project/surface_modes.h"
#include "tests/support/workspace.h"

namespace vorentis {

struct SurveyedSection {
    double station = 0;
    std::vector<Polyline> surfaces;  ///< from surface 1; those left out have no data
    SectionKind kind = SectionKind::regular;
    std::vector<double> ground_heights;
};

/// The ground, over layers whose boundary types are the letters of `layers`, and the named design surfaces.
inline Project layered_project(std::string_view layers, const std::vector<std::string>& design = {}, int MNOP = 40) {
    Project project = empty_project(MNOP);
    for (const char boundary : layers) {
        project.add_surface(SurfaceClass::original,
                            {"LAYER " + std::to_string(project.NO + 1), 0, false, boundary == 'A'});
    }
    for (const std::string& name : design) project.add_surface(SurfaceClass::design, {name});
    return project;
}

/// Stores the sections, with plain modes: entry by elevation and no point generation.
inline void store_survey(Workspace& workspace, Project project, const std::vector<SurveyedSection>& sections) {
    ProjectUpdate update(workspace.files);
    SectionStore store(update, project);
    for (const SurveyedSection& section : sections) {
        XSECROW& row = project.sections.emplace_back(project.blank_section(section.station, section.kind));
        for (int surface = 1; surface <= std::ssize(section.surfaces); ++surface) {
            store.write(row, surface, section.surfaces[surface - 1],
                        surface == 1 ? section.ground_heights : std::vector<double>{});
        }
    }
    PROJSAVE(update, project);
    write_modes(update, std::vector<MODEREC>(project.NS()));
    update.commit();
}

/// Points as "offset/elevation ...", to the hundredth and without idle zeros.
inline std::string outline_text(const Polyline& points) {
    const auto shortest = [](double value) {
        std::string text = fixed_text(value, 2);
        text.erase(text.find_last_not_of('0') + 1);
        return text.back() == '.' ? text.substr(0, text.size() - 1) : text;
    };
    std::string text;
    for (const SectionPoint& point : points) {
        text += (text.empty() ? "" : " ") + shortest(point.offset) + "/" + shortest(point.elevation);
    }
    return text;
}

/// The same for a surface of the design set's section at an index.
inline std::string stored_outline(Workspace& workspace, int index, int surface) {
    const Project project = read_project(workspace.files);
    return outline_text(SectionReader(workspace.files, project).points(project.sections.at(index), surface));
}

}  // namespace vorentis
