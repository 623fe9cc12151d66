#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace vorentis {

/// The host folder above the running executable's, which holds bin/ and share/.
std::string installation_folder();

/// The host executable behind a program on the drives, named without ".EXE". NAME.EXE either names one of the
/// system's executables, in a line "VORENTIS PROGRAM name", or is an executable itself.
std::optional<std::string> find_executable(const Drives& drives, std::string_view program);

}  // namespace vorentis
