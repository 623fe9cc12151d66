#pragma once

// The project files KLRDP (design set) and KLSDP (survey set).

#include <optional>
#include <string>

#include "lib/frame/data_files.h"
#include "lib/project/project.h"

namespace vorentis {

/// "RDP" or "SDP".
std::string project_code(SectionSet set);

/// Error 53 when the set does not exist.
Project read_project(const DataFiles& files, SectionSet set = SectionSet::design);
std::optional<Project> read_project_if_present(const DataFiles& files, SectionSet set = SectionSet::design);

/// Writes the project file of the project's set.
void PROJSAVE(ProjectUpdate& update, const Project& project);

}  // namespace vorentis
