/*
 * Lists a surface class as consecutive global numbers from its first surface; for design, NT caps
 * the list in place of the class count.
 */
#include "programs/klquan/job.h"

#include <numeric>

#include "lib/project/design_roles.h"

namespace vorentis::klquan {

std::vector<int> candidate_surfaces(const Project& project, SurfaceClass kind) {
    std::vector<int> surfaces(kind == SurfaceClass::design ? design_roles(project).NT : project.count(kind));
    std::iota(surfaces.begin(), surfaces.end(), project.global_number(kind, 1));
    return surfaces;
}

}  // namespace vorentis::klquan
