#pragma once

#include <string>

namespace vorentis::klsect {

/// The codes of the status file.
enum class Status {
    success = 0,
    bad_control_file = 1,
    no_map = 2,
    no_section_lines = 3,
    bad_section_line = 4,
    too_many_lines = 5,
    beyond_capacity = 6,  ///< a neighbour outside the point window, or a section with too many points
};

/// Thrown to end the run with a status.
struct Stop {
    Status status;
    std::string explanation{};
};

}  // namespace vorentis::klsect
