#pragma once

// The translator library KLTRNSFR.LIB, which lives with the programs and serves every project.

#include <string>
#include <vector>

#include "platform/disk.h"
#include "programs/kltran/format_template.h"

namespace vorentis::kltran {

inline constexpr const char* KLTRNSFR = "KLTRNSFR.LIB";
constexpr int max_formats = 99;
constexpr int format_name_length = 32;

using FormatLibrary = std::vector<Format>;

/// The system's own format.
Format exchange_format(const std::string& product_word);

/// A missing file is an empty library. The first entry is the system's own format, whatever the file says.
FormatLibrary read_format_library(Disk& disk, const std::string& path, const std::string& product_word);
void write_format_library(Disk& disk, const std::string& path, const FormatLibrary& library);

/// Whether the entry at an index from 0 came with the system, and so cannot be edited, copied, renamed or deleted.
bool is_protected(const FormatLibrary& library, int index);

}  // namespace vorentis::kltran
