/*
 * Holds the surfaces of the three classes while they are edited, each with the number it had at
 * the start. Entries can be inserted, erased and renamed, because the old number travels with its
 * surface; comparing it with the new position tells what was added, deleted or moved. From that a
 * whole project can be rebuilt around the new lists. The rules for UNDERCUT and OVERBREAK are
 * checked apart from this, one name at a time.
 */
#include "programs/kllayr/libraries.h"

#include <algorithm>

namespace vorentis::kllayr {

Libraries::Libraries(const Project& project) : old_counts_{project.NO, project.ND, project.NA} {
    for (int surface = 1; surface <= project.NS(); ++surface)
        (*this)[project.class_of(surface)].push_back({project.surface(surface), project.number_in_class(surface)});
}

bool Libraries::changed(SurfaceClass kind) const {
    // The count alone is not enough: three surfaces with one deleted and one added are still
    // three, but the added one has old number 0.
    const Library& library = (*this)[kind];
    return std::ssize(library) != old_counts_[static_cast<int>(kind)] ||
           std::ranges::any_of(library, [](const LibraryEntry& entry) { return entry.old_number == 0; });
}

bool Libraries::any_changed() const {
    return std::ranges::any_of(surface_classes, [this](SurfaceClass kind) { return changed(kind); });
}

std::vector<int> Libraries::old_surfaces(const Project& old) const {
    std::vector<int> numbers;
    for (const SurfaceClass kind : surface_classes) {
        for (const LibraryEntry& entry : (*this)[kind]) {
            // The survey set's file may list fewer surfaces than the design set's.
            const bool existed = entry.old_number > 0 && entry.old_number <= old.count(kind);
            numbers.push_back(existed ? old.global_number(kind, entry.old_number) : 0);
        }
    }
    return numbers;
}

Project Libraries::applied_to(const Project& old) const {
    Project project{old.set, old.MNOP};
    for (const SurfaceClass kind : surface_classes)
        for (const LibraryEntry& entry : (*this)[kind]) project.add_surface(kind, entry.surface);
    // Surfaces come before sections, since each blank section needs a record for every surface of
    // the new set; surfaces without a source keep theirs blank.
    for (const XSECROW& section : old.sections)
        project.sections.push_back(project.blank_section(section.station, section.kind));

    const std::vector<int> sources = old_surfaces(old);
    for (int surface = 1; surface <= project.NS(); ++surface) {
        const int source = sources[surface - 1];
        if (source == 0) continue;
        project.free_records[surface - 1] = old.free_records[source - 1];
        for (int index = 0; index < old.NX(); ++index)
            project.sections[index].record(surface) = old.sections[index].record(source);
    }
    return project;
}

std::optional<Refusal> check_design_name(const Library& design, std::size_t index, const SURFROW& named) {
    // The index must lie inside the library: the subtraction is unsigned and would wrap round for
    // an index equal to the size.
    const std::size_t following = design.size() - index - 1;
    if (following == 0) {
        if (index > 0 && design[index - 1].surface.named_undercut() && !named.named_overbreak())
            return Refusal{20, "YOU CAN ONLY HAVE OVERBREAK AFTER UNDERCUT"};
        return std::nullopt;
    }
    if (named.named_overbreak()) return Refusal{20, "OVERBREAK MUST BE THE LAST DESIGN SURFACE"};
    if (named.named_undercut() && following > 1)
        return Refusal{9, "UNDERCUT MUST BE THE LAST DESIGN SURFACE (EXCEPT FOR OVERBREAK)"};
    return std::nullopt;
}

}  // namespace vorentis::kllayr
