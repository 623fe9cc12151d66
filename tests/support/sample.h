#pragma once

#include <string>

#include "tests/support/workspace.h"

namespace vorentis {

/// Types the sample road into a new workspace through the real programs, processes its design and takes over the
/// state that the menu has stored. Throws when a step fails.
void load_sample(Workspace& workspace);

/// Runs one of the sample's scripts, such as "volumes", and returns its standard output. Throws when it fails.
std::string run_sample_script(Workspace& workspace, const std::string& name);

}  // namespace vorentis
