#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Plots cross-section sheets on a MOVECODE plotter.
extern const Program KLPLT4;

}  // namespace vorentis
