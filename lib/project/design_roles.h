#pragma once

#include "lib/project/project.h"

namespace vorentis {

/// What the design surfaces are for, by their numbers within the class. From the top down they are the finished
/// grade and the pavement layers, the earthwork surface, and then UNDERCUT and OVERBREAK where the project has them.
struct DesignRoles {
    int NT = 0;  ///< the surfaces that templates describe: all but OVERBREAK
    int NE = 0;  ///< the earthwork surface; 0 when there is none
    bool has_overbreak = false;

    bool has_undercut() const { return NT > NE; }
    int undercut() const { return NT; }
    int overbreak() const { return NT + 1; }
};

/// The two special surfaces are known by their names, and only at the end of the list.
inline DesignRoles design_roles(const Project& project) {
    const auto surface = [&](int number) -> const SURFROW& { return project.surface(project.design_surface(number)); };
    const bool has_overbreak = project.ND > 0 && surface(project.ND).named_overbreak();
    const int NT = project.ND - (has_overbreak ? 1 : 0);
    const bool has_undercut = NT > 0 && surface(NT).named_undercut();
    return {NT, NT - (has_undercut ? 1 : 0), has_overbreak};
}

}  // namespace vorentis
