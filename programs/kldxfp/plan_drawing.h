#pragma once

#include <string>

#include "lib/design/right_of_way_files.h"
#include "programs/kldxfp/plan_sheet.h"

namespace vorentis::kldxfp {

/// Writes everything up to the sheet, whose entities are given as they stand in the library file.
void begin_drawing(DxfWriter& dxf, const PlanSheet& sheet, std::string border);

/// Draws an alignment with its tangents and key points, on the layers that begin with the letter.
void draw_alignment(DxfWriter& dxf, const PlanSheet& sheet, const Alignment& alignment, char layer_letter);

void draw_right_of_way(DxfWriter& dxf, const RightOfWayPlan& plan);

}  // namespace vorentis::kldxfp
