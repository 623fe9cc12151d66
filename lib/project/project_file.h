#pragma once

// The project files KLRDP (design set) and KLSDP (survey set).

#include <optional>
#include <string>

#include "lib/frame/data_files.h"
#include "lib/project/project.h"

namespace vorentis {

/// "RDP" or "SDP".
std::string project_code(SectionSet set);

/// Whether the lists of free records at the end of the file are read. A program that only looks at the sections
/// skips them, so that damage there does not keep it from sections that are whole.
enum class FreeRecords { read, skipped };

/// Error 53 when the set does not exist. A project read without its free records must never be written back.
Project read_project(const DataFiles& files, SectionSet set = SectionSet::design,
                     FreeRecords free_records = FreeRecords::read);
std::optional<Project> read_project_if_present(const DataFiles& files, SectionSet set = SectionSet::design);

/// Writes the project file of the project's set.
void PROJSAVE(ProjectUpdate& update, const Project& project);

}  // namespace vorentis
