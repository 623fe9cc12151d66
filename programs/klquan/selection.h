#pragma once

// What the user has chosen to measure.

#include <algorithm>
#include <string>
#include <vector>

#include "lib/project/project.h"

namespace vorentis::klquan {

enum class Measuring {
    pavement,   ///< the layers under some of the design surfaces
    earthwork,  ///< the earthwork surface, the UNDERCUT surface, or both
    actual,     ///< surfaces surveyed during construction
};

/// Which part of the excavation for an actual surface counts.
enum class OverbreakPart { inside, outside, all };

struct Selection {
    Measuring mode = Measuring::earthwork;
    std::vector<int> surfaces;   ///< global numbers
    std::vector<int> materials;  ///< the numbers of the original surfaces; none for pavement
    bool compaction = false;
    OverbreakPart overbreak = OverbreakPart::all;

    bool is_pavement() const { return mode == Measuring::pavement; }
    bool includes(int surface) const {
        return std::ranges::count(surfaces, surface) + std::ranges::count(materials, surface) > 0;
    }
    /// The class from which the surfaces were chosen.
    SurfaceClass surface_class() const {
        return mode == Measuring::actual ? SurfaceClass::actual : SurfaceClass::design;
    }
    std::string title() const { return is_pavement() ? "PAVEMENT VOLUMES" : "EARTHWORK VOLUMES"; }
};

}  // namespace vorentis::klquan
