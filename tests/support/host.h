#pragma once

#include <string>
#include <vector>

#include "tests/support/workspace.h"

namespace vorentis {

/// Runs a host command, found on the PATH, with no input, and waits for it.
ConsoleRun run_command(const std::vector<std::string>& command);

/// Empty when the file is missing.
std::string read_host_file(const std::string& path);
void write_host_file(const std::string& path, const std::string& contents);

}  // namespace vorentis
