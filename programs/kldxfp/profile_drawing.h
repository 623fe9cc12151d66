#pragma once

#include <string_view>
#include <vector>

#include "lib/alignment/equations.h"
#include "lib/design/element_files.h"
#include "programs/kldxfp/plan_sheet.h"

namespace vorentis::kldxfp {

void draw_ground(DxfWriter& dxf, const ProfileGrid& grid, const std::vector<ProfilePoint>& ground);
/// The grade line with its VPIs, and the tangents of its curves.
void draw_grade(DxfWriter& dxf, const ProfileGrid& grid, const std::vector<VPIREC>& vpis, double TOL);
/// A ditch is drawn only where its elevation is controlled.
void draw_ditch(DxfWriter& dxf, const ProfileGrid& grid, std::string_view layer, const std::vector<DPIREC>& ditch);

void label_elevations(DxfWriter& dxf, const ProfileGrid& grid, std::string_view layer);
/// Labels the round stations between two running stations, as far as the sheet reaches.
void label_stations(DxfWriter& dxf, const PlanSheet& sheet, const Equations& equations, double from, double to,
                    bool feet);

}  // namespace vorentis::kldxfp
