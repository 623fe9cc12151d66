#pragma once

#include <optional>

#include "lib/frame/frame.h"
#include "programs/kltran/format_library.h"

namespace vorentis::kltran {

FormatLibrary load_library(Frame& frame);

/// Lets the user add, edit, copy, rename and delete formats. Each change is saved at once.
void TRANLIB(Frame& frame);

/// Lets the user pick a format; nothing for "E".
std::optional<Format> select_format(Frame& frame);

}  // namespace vorentis::kltran
