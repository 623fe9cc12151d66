#pragma once

#include <optional>

#include "programs/kltran/screens.h"

namespace vorentis::kltran {

enum class Direction { in, out };

/// Asks for the file, the surface and the format; nothing when the user ends the translation instead. A host
/// program has named the format in `FUNCODE` and the file in the state file.
std::optional<Job> ask_for_job(Frame& frame, Direction direction, bool for_host);

}  // namespace vorentis::kltran
