#pragma once

// The design processor's two work files. Both count sections from 1, by their place in the project file.

#include <vector>

#include "lib/frame/data_files.h"

namespace vorentis {

/// The sections whose end areas are out of date. While it exists, KLCOOR recomputes those and nothing else.
inline constexpr const char* KLSEC = "SEC";
/// The span of sections processed so far.
inline constexpr const char* KLLIM = "LIM";

/// Writes KLSEC; the numbers ascend.
void request_end_areas(ProjectUpdate& update, const std::vector<int>& section_numbers);
void request_all_end_areas(ProjectUpdate& update);
/// Reads KLSEC, with "all" spelt out. Error 9 for a section that the project lacks.
std::vector<int> requested_end_areas(const DataFiles& files, int section_count);

/// The contents of KLLIM. The span starts out empty.
struct ProcessingLimits {
    int lowest = 9999;
    int highest = -9999;
    bool operator==(const ProcessingLimits&) const = default;
};

ProcessingLimits read_processing_limits(const DataFiles& files);
void write_processing_limits(ProjectUpdate& update, const ProcessingLimits& limits);

}  // namespace vorentis
