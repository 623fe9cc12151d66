#pragma once

#include <memory>

#include "console/front_end.h"
#include "platform/shared_block.h"

namespace vorentis::console {

/// Whether standard input and output are a terminal.
bool has_terminal();

/// Takes over the terminal, and gives it back as it was however the run ends. One too small is a `Failure`.
std::unique_ptr<FrontEnd> open_terminal(SharedBlock& block);

}  // namespace vorentis::console
