#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Plots cross-section sheets on a DM/PL plotter.
extern const Program KLPLT1;

}  // namespace vorentis
