#pragma once

// The formats that are read value by value: a station and a number of points, then the points.

#include <string>
#include <string_view>

#include "programs/kltran/shots.h"

namespace vorentis::kltran {

/// One section in the layout of the intermediate file, which is also the system's own exchange format.
std::string exchange_text(const ShotSection& section, std::string_view STAFMT);
std::string exchange_listing(const ShotSections& sections, std::string_view STAFMT);
ShotSections read_exchange(std::string_view contents, std::size_t most_sections);

/// Groups that follow each other with one station make one section.
ShotSections read_terramend(std::string_view contents);

}  // namespace vorentis::kltran
