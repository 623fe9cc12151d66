#pragma once

#include "platform/machine.h"

namespace vorentis {

/// The main menu. It needs no state to start from, and reports its own errors, since KLEROR would return to it.
void KLMENU(Machine& machine);

}  // namespace vorentis
