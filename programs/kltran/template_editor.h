#pragma once

#include <optional>
#include <string>

#include "lib/frame/frame.h"
#include "programs/kltran/format_template.h"

namespace vorentis::kltran {

/// Lets the user edit a format's template. Returns an acceptable one, or nothing when the user gives up.
std::optional<std::string> FMTEDIT(Frame& frame, const Format& format);

}  // namespace vorentis::kltran
