#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace vorentis::klzhvp {

/// Where a contour map lies.
struct ContourMap {
    std::string directory;  ///< complete, with its drive and a closing backslash
    std::string name;       ///< without the extension ".C1"
};

/// Looks for a map under the name as typed and, if that names no directory, in the one that the file OLDPATH gives
/// and then in the data directory. Whatever follows a "." in the name is dropped.
std::optional<ContourMap> find_map(Machine& machine, std::string_view typed);

}  // namespace vorentis::klzhvp
