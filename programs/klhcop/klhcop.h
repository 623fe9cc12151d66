#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Prints the design data that the user marks in a menu.
extern const Program KLHCOP;

}  // namespace vorentis
