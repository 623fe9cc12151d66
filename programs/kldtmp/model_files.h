#pragma once

// KLSC and KLTP: the points and the triangles of an original surface's terrain model.

#include "lib/frame/data_files.h"
#include "programs/kldtmp/terrain_model.h"

namespace vorentis::kldtmp {

TerrainModel read_model(const DataFiles& files, int surface);
void write_model(ProjectUpdate& update, int surface, const TerrainModel& model);

}  // namespace vorentis::kldtmp
