#pragma once

// The text files through which the engine meets its caller.

#include <iosfwd>
#include <string>

#include "engine/klsect/section.h"
#include "engine/klsect/status.h"

namespace vorentis::klsect {

/// What the control file names.
struct ENGCTL {
    std::string map, section_lines, output;
};

/// Stops the run when one of the three lines is missing.
ENGCTL read_control(std::istream& file);

/// Reads the section lines, as many as the table holds. Stops the run at one that lacks its four numbers.
PROTAB PROFIN2(std::istream& file);

/// Writes a section's header and points. A value too long for its columns pushes the rest of its line on.
void RECAS2(std::ostream& file, int number, const Section& section);

std::string status_record(Status status, const std::string& explanation = "");
std::string too_many_points_text(int section_number);

}  // namespace vorentis::klsect
