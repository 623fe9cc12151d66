/*
 * Carries added, deleted and renamed surfaces from the edited libraries into the project's stored
 * files. For each new position a library gives the surface's old number, 0 for an added one, and
 * from that files are moved, removed or rewritten and lists are put in a new order. Conversion
 * reads through the update's files and writes through the update, which the caller commits; the
 * project files are saved last. A separate test tells the caller whether end areas must be
 * measured again.
 */
#include "programs/kllayr/conversion.h"

#include <algorithm>

#include "lib/design/end_area_files.h"
#include "lib/project/design_roles.h"
#include "lib/project/plot_settings.h"
#include "lib/project/project_file.h"
#include "lib/project/surface_modes.h"
#include "lib/project/terrain_mark.h"
#include "lib/templates/template_files.h"

namespace vorentis::kllayr {
namespace {

/// The areas of the surfaces that stay, in their new order; a new surface has none.
std::vector<EndArea> rearranged(const std::vector<EndArea>& old, const Library& library, int count) {
    std::vector<EndArea> areas(count);
    for (int index = 0; index < count; ++index) {
        // Old numbers count from 1. From areas A, B, C with the second surface deleted, old
        // numbers 1 and 3 pick A and C. A source beyond the stored list leaves the area at its
        // default.
        const int source = library[index].old_number;
        if (source > 0 && source <= std::ssize(old)) areas[index] = old[source - 1];
    }
    return areas;
}

/// Special slopes are counted from the lowest layer, so each must follow its material. A new material is cut out of
/// the one above it, and starts with that one's slope.
std::vector<double> rearranged_slopes(const std::vector<double>& old, const Library& materials, int old_count) {
    std::vector<double> angles;
    for (const LibraryEntry& material : materials) {
        // Number 1 is the top material but the last slope. With three materials and slopes 10, 20,
        // 30, material 1 takes 30 and material 3 takes 10. One added below material 1 has old
        // number 0, giving entry 3, past the end, so it repeats 30. After the reversal the result
        // is 10, 20, 30, 30.
        const int old_entry = old_count - material.old_number;
        if (old_entry < std::ssize(old)) {
            angles.push_back(old[old_entry]);
        } else if (!angles.empty()) {
            // While no slope has been found above, none is added: a list that covers just the
            // lowest layers keeps doing so.
            angles.push_back(angles.back());
        }
    }
    std::ranges::reverse(angles);
    return angles;
}

/// Every step reads the files as they were before the update, so surfaces can take each other's numbers.
class Conversion {
public:
    Conversion(ProjectUpdate& update, const Project& old, const Libraries& libraries)
        : update_(update), old_(old), new_(libraries.applied_to(old)), libraries_(libraries) {}

    void run() {
        if (libraries_.any_changed()) convert_modes_and_pens();
        // The length of these records depends on the number of materials, not of actual surfaces,
        // so here whole files can move. If the materials changed too, convert_end_areas rewrites
        // them under their new numbers.
        if (libraries_.changed(SurfaceClass::actual)) renumber_files(SurfaceClass::actual, {"AV", "OV"});
        if (libraries_.changed(SurfaceClass::original)) {
            convert_end_areas();
            convert_templates();
        }
        convert_pavement();
        if (terrain_is_stale()) discard_terrain_model(update_);

        const auto survey = read_project_if_present(update_.files, SectionSet::survey);
        // One set with sections is enough, even if the design set has none.
        if (old_.NX() > 0 || (survey && survey->NX() > 0)) renumber_section_files();
        if (survey) PROJSAVE(update_, libraries_.applied_to(*survey));
        PROJSAVE(update_, new_);
    }

private:
    void convert_modes_and_pens() {
        const std::vector<MODEREC> old_modes = read_modes(update_.files, old_);
        PLOTPARM plot = read_plot_settings(update_.files, old_);
        std::vector<MODEREC> modes;
        std::vector<SurfacePen> pens;
        const std::vector<int> sources = libraries_.old_surfaces(old_);
        for (int surface = 1; surface <= new_.NS(); ++surface) {
            const int source = sources[surface - 1];
            // A surface that stays takes its modes and pen along to its new number; an added one
            // starts with the defaults of its class.
            modes.push_back(source > 0 ? old_modes[source - 1] : default_modes(new_.class_of(surface)));
            pens.push_back(source > 0 ? plot.surfaces[source - 1] : default_pen(new_.class_of(surface)));
        }
        plot.surfaces = pens;
        write_modes(update_, modes);
        write_plot_settings(update_, plot);
    }

    void renumber_section_files() {
        if (libraries_.changed(SurfaceClass::original))
            renumber_files(SurfaceClass::original, {"RE", "RH", "SE", "SH"});
        if (libraries_.changed(SurfaceClass::design)) renumber_files(SurfaceClass::design, {"PS", "PH"});
        if (libraries_.changed(SurfaceClass::actual)) renumber_files(SurfaceClass::actual, {"AS", "AH"});
    }

    void renumber_files(SurfaceClass kind, std::initializer_list<const char*> families) {
        const Library& library = libraries_[kind];
        // Running to the larger count also clears numbers no longer in use. After deleting number
        // 2 of 3, the old numbers are 1 and 3: file 1 stays, file 3 is mirrored to 2, and 3 is
        // removed, since no entry has that number. An added surface has its number cleared in the
        // same way.
        for (int number = 1; number <= std::max(old_.count(kind), new_.count(kind)); ++number) {
            const int source = number <= std::ssize(library) ? library[number - 1].old_number : 0;
            for (const char* letters : families) {
                if (source == 0)
                    update_.remove(numbered_code(letters, number));
                else if (source != number)
                    update_.mirror(numbered_code(letters, source), numbered_code(letters, number));
            }
        }
    }

    void convert_end_areas() {
        convert_materials(KLTDV, KLTDV);
        convert_materials(KLUCV, KLUCV);
        for (int number = 1; number <= new_.NA; ++number) {
            const int source = libraries_[SurfaceClass::actual][number - 1].old_number;
            if (source == 0) continue;
            convert_materials(KLAV(source), KLAV(number));
            convert_materials(KLOV(source), KLOV(number));
        }
    }

    void convert_materials(const std::string& from, const std::string& to) {
        if (!update_.files.exists(from)) return;
        // The record length depends on the number of materials, so reading takes the old count and
        // writing the new one.
        const RecordFile old_file = update_.files.read_records(from, VOLREC::length(old_.NO));
        RecordFile new_file = update_.create_records(to, VOLREC::length(new_.NO));
        for (int record = 1, last = old_file.record_count(); record <= last; ++record) {
            VOLREC areas = VOLIO(old_file, record);
            areas.materials = rearranged(areas.materials, libraries_[SurfaceClass::original], new_.NO);
            VOLIO(new_file, record, areas);
        }
    }

    void convert_templates() {
        const DesignRoles roles = design_roles(old_);
        for (const TMPLREC& entry : read_template_list(update_.files)) {
            if (!update_.files.exists(FNTEMPFILE(entry.number))) continue;
            const TEMPLATE before = READTEMP(update_.files, entry.number, {roles.NT, old_.NO, roles.has_overbreak});
            TEMPLATE after = before;
            for (std::vector<double>& angles : after.special_slopes.values)
                angles = rearranged_slopes(angles, libraries_[SurfaceClass::original], old_.NO);
            if (after != before) WRITETEMP(update_, entry.number, after);
        }
    }

    /// A mere new name can change the record length too: OVERBREAK is no template layer.
    void convert_pavement() {
        const DesignRoles before = design_roles(old_);
        const DesignRoles after = design_roles(new_);
        if (!libraries_.changed(SurfaceClass::design) && before.NT == after.NT) return;
        if (!update_.files.exists(KLDPV)) return;
        if (before.NT < 2 || after.NT < 2) return update_.remove(KLDPV);

        const RecordFile old_file = update_.files.read_records(KLDPV, PAVEREC::length(before.NT));
        RecordFile new_file = update_.create_records(KLDPV, PAVEREC::length(after.NT));
        for (int record = 1, last = old_file.record_count(); record <= last; ++record) {
            // The layers are the design surfaces numbered below NE, so the list ends at NE - 1 in
            // the old and in the new numbering.
            const PAVEREC pavement = read_pavement(old_file, record, before.NE - 1);
            write_pavement(new_file, record,
                           {rearranged(pavement.layers, libraries_[SurfaceClass::design], after.NE - 1)});
        }
    }

    /// The model holds one surface for each material, extended according to its boundary type.
    bool terrain_is_stale() const {
        if (libraries_.changed(SurfaceClass::original)) return true;
        // The materials are the same here, number for number, so a direct comparison finds a
        // changed boundary type.
        for (int surface = 1; surface <= old_.NO; ++surface)
            if (old_.surface(surface).absolute != new_.surface(surface).absolute) return true;
        return false;
    }

    ProjectUpdate& update_;
    const Project& old_;
    const Project new_;
    const Libraries& libraries_;
};

}  // namespace

void convert_files(ProjectUpdate& update, const Project& old, const Libraries& libraries) {
    Conversion(update, old, libraries).run();
}

bool has_other_earthwork_surface(const Project& old, const Libraries& libraries) {
    const int earthwork = design_roles(libraries.applied_to(old)).NE;
    if (earthwork == 0) return false;
    // If deleting design surface 3 makes old surface 2 the earthwork surface, source is 2 while
    // the old NE was 3, and the answer is yes once a section has data on old surface 2. An added
    // surface has no sections yet. Old numbers are compared, so a surface that keeps the role
    // under a new number needs no new run.
    const int source = libraries[SurfaceClass::design][earthwork - 1].old_number;
    if (source == 0 || source == design_roles(old).NE) return false;
    return std::ranges::any_of(old.sections,
                               [&](const XSECROW& section) { return section.has_data(old.design_surface(source)); });
}

}  // namespace vorentis::kllayr
