#pragma once

// The built-in formats with fixed columns: a head that names the station, then several points on each line.
// The writers refuse a value that their columns cannot hold, and write nothing for a section without points.

#include <string>
#include <string_view>

#include "programs/kltran/shots.h"

namespace vorentis::kltran {

/// `original` says whether the section is of an original surface, which has codes of its own.
std::string qvt_text(const ShotSection& section, bool original);
ShotSections read_qvt(std::string_view contents);

std::string ombrell_text(const ShotSection& section);
ShotSections read_ombrell(std::string_view contents);

/// This format is read through its template.
std::string arndt_text(const ShotSection& section);

}  // namespace vorentis::kltran
