#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorentis::console {

struct Options {
    std::string root;
    /// Where the run starts; empty = C:\OZWL.
    std::string directory;
    bool terminal = false;
    std::optional<std::string> script;
    std::string program = "KLMENU";
};

/// Reads the arguments that follow the command's name. A wrong one is a `Failure` that gives the usage.
Options parse_options(const std::vector<std::string>& arguments);

}  // namespace vorentis::console
