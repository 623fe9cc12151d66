#pragma once

#include <set>
#include <string>
#include <vector>

#include "lib/frame/frame.h"
#include "lib/project/design_roles.h"
#include "lib/project/surface_modes.h"
#include "lib/templates/template_files.h"

namespace vorentis::kltemp {

/// The template library, with all that it needs to know of the project. Design surfaces count from 0 here, as
/// they do in a `TEMPLATE`.
struct Library {
    explicit Library(const Frame& frame);

    Project project;
    DesignRoles roles;
    ControlLabels labels;
    std::vector<MODEREC> modes;
    /// The numbers that template locations refer to.
    std::set<int> in_use;
    std::vector<TMPLREC> list;

    TemplateShape shape() const { return {roles.NT, project.NO, roles.has_overbreak}; }

    int global_number(int surface) const { return project.design_surface(surface + 1); }
    const std::string& surface_name(int surface) const { return project.surface(global_number(surface)).name; }
    const MODEREC& surface_modes(int surface) const { return modes[global_number(surface) - 1]; }

    /// The layers under the ground, each of which may have a special slope.
    int layer_count() const { return project.NO - 1; }
    /// The original surface that a special slope belongs to: slope 0 lies in the lowest.
    int layer_of(int special_slope) const { return project.NO - special_slope; }
    const std::string& layer_name(int special_slope) const { return project.surface(layer_of(special_slope)).name; }
};

/// Writes a template, and the list with its entry.
void save_template(ProjectUpdate& update, std::vector<TMPLREC> list, const TMPLREC& entry, const TEMPLATE& design);

/// "YOU HAVE REACHED THE LIMIT OF 15  POINTS"
std::string limit_message(int limit, const std::string& things);

}  // namespace vorentis::kltemp
