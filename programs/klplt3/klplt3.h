#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Plots cross-section sheets on an HP-GL plotter.
extern const Program KLPLT3;

}  // namespace vorentis
