#pragma once

#include "platform/machine.h"

namespace vorentis {

/// Installs the system in C:\OZWL from the diskettes in the current drive.
void KLINSTAL(Machine& machine);

}  // namespace vorentis
