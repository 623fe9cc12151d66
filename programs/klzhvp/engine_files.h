#pragma once

// The text files through which the cross-section engine KLSECT is given its work and hands back its results.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/stations/section_line.h"
#include "platform/text_reader.h"
#include "programs/klzhvp/job.h"

namespace vorentis::klzhvp {

/// The section-line file and the output file; both lie in the contour map's directory.
inline constexpr const char* KLZHVIN = "KLZHVIN";
inline constexpr const char* KLZHVOUT = "KLZHVOUT";

/// KLSECT.INT: the names of the map, the section-line file and the output file.
std::string control_text(std::string_view map_name);

/// One line of the section-line file: both ends of a section, the western one first.
std::string section_line_text(const SectionLine& line, Corridor corridor, double TOL);

/// KLSECT.MES.
struct EngineStatus {
    int code = 0;         ///< 0 = success
    int most_points = 0;  ///< on one section line
};

/// Nothing when not even the code can be read. Code 0 without a point count, which is what an engine that broke
/// off leaves behind, is error 62.
std::optional<EngineStatus> read_status(TextReader reader);

/// Reads the next section of the output file, with each point at its offset along the line.
Polyline read_engine_section(TextReader& reader, const SectionLine& line);

}  // namespace vorentis::klzhvp
