#pragma once

// KLTMF: while it exists, the terrain model on disk is valid for the survey. It holds the design set's MNOP.

#include <optional>

#include "lib/frame/data_files.h"

namespace vorentis {

/// The MNOP noted in KLTMF; nothing when there is no valid terrain model.
std::optional<int> read_terrain_mark(const DataFiles& files);
void write_terrain_mark(ProjectUpdate& update, int MNOP);

/// Deletes KLTMF and the model's point and triangle files, so that the model is built afresh.
void discard_terrain_model(ProjectUpdate& update);

}  // namespace vorentis
