#pragma once

#include "platform/machine.h"

namespace vorentis {

/// Starts the system for a host program: puts the engine in place, takes the host's colours and chains the menu.
void KLCOPY(Machine& machine);

}  // namespace vorentis
