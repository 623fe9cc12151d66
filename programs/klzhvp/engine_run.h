#pragma once

#include <optional>
#include <string_view>

#include "platform/machine.h"
#include "programs/klzhvp/contour_map.h"
#include "programs/klzhvp/engine_files.h"

namespace vorentis::klzhvp {

/// Has the engine cut a map along the lines of a section-line file, and returns to the present directory. The
/// sections are left in `KLZHVOUT` when it succeeds; otherwise that file is deleted. Nothing when the engine did not
/// start.
std::optional<EngineStatus> RUNSECT(Machine& machine, const ContourMap& map, std::string_view section_lines);

}  // namespace vorentis::klzhvp
