#pragma once

#include "lib/frame/frame.h"
#include "programs/klfdat/field_book.h"

namespace vorentis::klfdat {

/// The list of the set's sections with its commands, until the user ends it.
void run_section_list(Frame& frame, FieldBook& book);

}  // namespace vorentis::klfdat
