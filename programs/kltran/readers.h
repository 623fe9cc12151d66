#pragma once

#include <string_view>

#include "programs/kltran/format_template.h"
#include "programs/kltran/shots.h"

namespace vorentis::kltran {

/// The sections of an ASCII file, in its order. Throws `Untranslatable` unless the whole file can be read.
ShotSections read_ascii(const Format& format, std::string_view contents);

}  // namespace vorentis::kltran
