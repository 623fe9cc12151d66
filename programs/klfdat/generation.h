#pragma once

#include "lib/frame/frame.h"
#include "programs/klfdat/field_book.h"

namespace vorentis::klfdat {

/// Rebuilds the layers of every section that is not a control section from the control sections around it; where
/// there is none on one side, they are erased. A layer of more than MNOP points stops the work, with a message.
void GENSUBS(Frame& frame, FieldBook& book);

}  // namespace vorentis::klfdat
