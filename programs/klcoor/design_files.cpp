/*
 * Gathers the input of a design run into one DesignElements. A profile and template locations are
 * required, while superelevation and right of way may be absent.
 */
#include "programs/klcoor/design_files.h"

#include "lib/alignment/alignment_files.h"
#include "lib/templates/template_files.h"
#include "platform/error.h"

namespace vorentis::klcoor {
namespace {

// Without the superelevation file or the alignment the list is empty, so no station is banked.
std::vector<BankedCurve> read_banked_curves(const DataFiles& files) {
    if (!files.exists(KLSUP)) return {};
    const auto alignment = read_alignment_if_present(files, KLDAG);
    if (!alignment) return {};
    return banked_curves(ALIGNGEOM(*alignment), read_superelevation(files, *alignment));
}

}  // namespace

DesignElements READDES(const DataFiles& files, const Project& project, double TOL) {
    DesignElements elements{design_roles(project), TOL, GradeLine(read_profile(files), TOL)};
    require(elements.profile.size() > 0, Fault::file_not_found);
    elements.curves = read_banked_curves(files);

    elements.locations = read_template_locations(files);
    require(!elements.locations.empty(), Fault::file_not_found);
    const TemplateShape shape{elements.roles.NT, project.NO, elements.roles.has_overbreak};
    for (const TLOCREC& location : elements.locations) {
        const int number = location.template_number;
        // A template may serve several locations but is read once: locations naming 3, 5 and 3
        // read two templates.
        if (elements.templates.contains(number)) continue;
        elements.templates[number] = with_offsets_apart(READTEMP(files, number, shape), TOL);
    }

    elements.ditches = read_ditches(files);
    elements.right_of_way = read_right_of_way_offsets(files);
    // Right-of-way offsets, when given, must cover at least as many sections as the project has: 9
    // for 10 sections fail, 11 pass.
    require(!elements.right_of_way || elements.right_of_way->sections.size() >= project.sections.size(),
            Fault::input_past_end);
    return elements;
}

}  // namespace vorentis::klcoor
