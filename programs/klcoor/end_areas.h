#pragma once

#include <optional>
#include <vector>

#include "lib/design/area_sum.h"
#include "lib/design/end_area_files.h"
#include "lib/project/project.h"
#include "programs/klcoor/columns.h"

namespace vorentis::klcoor {

/// The surfaces of one cross-section by class, each in the order of the project's library.
struct SectionSurfaces {
    std::vector<Polyline> originals;
    std::vector<Polyline> design;
    std::vector<Polyline> actual;
};

struct ActualAreas {
    VOLREC whole;
    VOLREC inside_overbreak;
};

/// What was measured at one section. A surface without points has no areas.
struct StationAreas {
    std::optional<PAVEREC> pavement;
    std::optional<VOLREC> earthwork;
    std::optional<VOLREC> undercut;
    std::vector<std::optional<ActualAreas>> actual;
};

/// The room that measuring a section works in; a run keeps one from section to section.
struct EndAreaBuffers {
    ColumnBuffers columns;
    std::vector<const Polyline*> surfaces;
    /// For each stripped material, the surface that it is stripped down to, when the section has one.
    std::vector<std::optional<std::size_t>> stripped_down_to;
    /// The cut of each material.
    std::vector<AreaSum> cuts;
    /// The layers of a column as surveyed, while the stages before the one measured are worked through.
    std::vector<Level> surveyed;
};

/// Measures a section, as far as the ground was surveyed. The ends of a surface close vertically on the ground.
/// Each actual surface is measured against what the one before it has left.
StationAreas ENDAREA(const Project& project, const SectionSurfaces& section, double TOL, EndAreaBuffers& buffers);
StationAreas ENDAREA(const Project& project, const SectionSurfaces& section, double TOL);

}  // namespace vorentis::klcoor
