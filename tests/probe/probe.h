#pragma once

#include <filesystem>

#include "lib/frame/state_file.h"
#include "tests/support/workspace.h"

namespace vorentis {

/// A workspace in which the probe program can be started as PROBE.
struct ProbeWorkspace : Workspace {
    ProbeWorkspace() {
        std::filesystem::create_symlink(build_folder() + "/test/probe", root + "/C/OZWL/PROBE.EXE");
        disk.write(KLCOMVAR, state_line(state));
    }

    const std::string console = build_folder() + "/bin/vorentis";
};

}  // namespace vorentis
