#pragma once

#include <functional>
#include <string>

namespace vorentis::console {

/// Runs the user's shell in a host directory, on the terminal that the console was started from, and waits for
/// it; false when there is no terminal. `meanwhile`, if given, is called over and over and should take its time.
bool run_shell(const std::string& directory, const std::function<void()>& meanwhile = {});

}  // namespace vorentis::console
