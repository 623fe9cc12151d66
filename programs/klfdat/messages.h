#pragma once

// Texts that the list, the editor and the generation have in common.

#include <string>

#include "lib/frame/frame.h"
#include "lib/project/project.h"

namespace vorentis::klfdat {

/// The title of an editing frame, with the alignment named in front when there are two.
std::string frame_title(const COMVAR& state, SectionSet set, std::string_view subject);

/// " p" for a phantom section, " c" for a control section, else two blanks.
std::string kind_mark(SectionKind kind);

/// Says, on eight rows from `row`, that MNOP is too small, and waits for a key.
void report_overflow(Frame& frame, int row);

}  // namespace vorentis::klfdat
