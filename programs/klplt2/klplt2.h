#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Writes cross-section sheets as DXF files, one for each sheet.
extern const Program KLPLT2;

}  // namespace vorentis
