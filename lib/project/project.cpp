/*
 * Keeps the numbering of surfaces and of the records that hold their data. Surfaces count from 1
 * through the classes original, design and actual, and the lists surfaces, free_records and each
 * section's records follow that order, one element per surface. Sections store record numbers,
 * with 0 for no data; allocate_record and free_record pass these numbers between a section and the
 * free list of its surface.
 */
#include "lib/project/project.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/error.h"

namespace vorentis {
namespace {

struct ClassFiles {
    const char* points;
    const char* heights;
};

ClassFiles files_of(SectionSet set, SurfaceClass kind) {
    if (set == SectionSet::survey) {
        require(kind == SurfaceClass::original);
        return {"SE", "SH"};
    }
    // In the order of SurfaceClass, whose value is the index.
    constexpr std::array<ClassFiles, 3> design_set{{{"RE", "RH"}, {"PS", "PH"}, {"AS", "AH"}}};
    return design_set[static_cast<int>(kind)];
}

}  // namespace

std::string class_word(SurfaceClass kind) {
    constexpr std::array words{"ORIGINAL", "DESIGN", "ACTUAL"};
    return words[static_cast<int>(kind)];
}

std::string numbered_code(std::string_view letters, int number_in_class) {
    // Only the last digit is kept: surface 10 of a class gets 0, so the codes stay distinct for up
    // to ten surfaces.
    return std::string(letters) + static_cast<char>('0' + number_in_class % 10);
}

int NEXTREC::take() {
    if (freed.empty()) {
        // Freed numbers are used up first; the highest number ever given out is 32766.
        require(never_used < std::numeric_limits<std::int16_t>::max(), Fault::overflow);
        return never_used++;
    }
    const int record = freed.back();
    freed.pop_back();
    return record;
}

int Project::count(SurfaceClass kind) const { return std::array{NO, ND, NA}[static_cast<int>(kind)]; }

SurfaceClass Project::class_of(int surface) const {
    if (surface <= NO) return SurfaceClass::original;
    return surface <= NO + ND ? SurfaceClass::design : SurfaceClass::actual;
}

// With NO = 2 and ND = 3, surface 4 is a design surface, and its number in the class is 4 - 2 = 2.
int Project::number_in_class(int surface) const { return surface - global_number(class_of(surface), 0); }

int Project::global_number(SurfaceClass kind, int number_in_class) const {
    return std::array{0, NO, NO + ND}[static_cast<int>(kind)] + number_in_class;
}

std::string Project::point_code(int surface) const {
    return numbered_code(files_of(set, class_of(surface)).points, number_in_class(surface));
}

std::string Project::height_code(int surface) const {
    return numbered_code(files_of(set, class_of(surface)).heights, number_in_class(surface));
}

int Project::add_surface(SurfaceClass kind, SURFROW row) {
    require(count(kind) < max_surfaces_per_class);
    // With NO = 2, ND = 1 and NA = 1, a new design surface goes in at index 3 and becomes number
    // 4. The actual surface moves from 4 to 5, so surface numbers kept from before the call may no
    // longer hold.
    const int before = global_number(kind, count(kind));
    surfaces.insert(surfaces.begin() + before, std::move(row));
    free_records.insert(free_records.begin() + before, NEXTREC{});
    for (XSECROW& section : sections) section.records.insert(section.records.begin() + before, 0);
    ++*std::array{&NO, &ND, &NA}[static_cast<int>(kind)];
    return before + 1;
}

XSECROW Project::blank_section(double station, SectionKind kind) const {
    return {station, kind, std::vector<int>(NS(), 0)};
}

int Project::allocate_record(XSECROW& section, int surface) {
    if (!section.has_data(surface)) section.record(surface) = free_records[surface - 1].take();
    return section.record(surface);
}

void Project::free_record(XSECROW& section, int surface) {
    // The section's number becomes 0 as it is freed, so a second call cannot put it on the list
    // twice.
    if (section.has_data(surface)) free_records[surface - 1].freed.push_back(std::exchange(section.record(surface), 0));
}

void Project::delete_section(int index) {
    for (int surface = 1; surface <= NS(); ++surface) free_record(sections[index], surface);
    sections.erase(sections.begin() + index);
    // With no section left no record is in use, so the numbering starts afresh.
    if (sections.empty()) free_records.assign(NS(), NEXTREC{});
}

Project empty_project(int MNOP) {
    Project project{.MNOP = MNOP};
    project.add_surface(SurfaceClass::original, {"SURFACE"});
    return project;
}

}  // namespace vorentis
