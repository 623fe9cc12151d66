#pragma once

#include <string_view>

#include "programs/kltran/format_template.h"
#include "programs/kltran/shots.h"

namespace vorentis::kltran {

/// Reads by a template that has only coordinates. An offset is the distance from the section's centre-line shot,
/// and its side follows from the direction to the next section's.
ShotSections read_by_coordinates(const Format& format, std::string_view contents);

}  // namespace vorentis::kltran
