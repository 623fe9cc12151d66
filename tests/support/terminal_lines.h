#pragma once

#include <string>
#include <vector>

namespace vorentis {

/// The 25 lines that an 80-column terminal shows after it has been sent `output` from a clear screen, its colours
/// left out.
std::vector<std::string> shown_lines(const std::string& output);

}  // namespace vorentis
