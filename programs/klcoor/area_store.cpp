/*
 * Writes the areas of one section to their files, all under the record number of its ground
 * surface. Areas that are absent are skipped, and what their records held is not touched here.
 */
#include "programs/klcoor/area_store.h"

#include <utility>

#include "lib/project/design_roles.h"

namespace vorentis::klcoor {

void AreaStore::write(const XSECROW& section, StationAreas areas) {
    if (!section.has_data(ground_surface)) return;
    const int record = section.record(ground_surface);
    const auto put = [&](const std::string& code, VOLREC& measured) {
        write_end_areas(file(code, VOLREC::length(project_.NO)), record, std::move(measured));
    };

    if (areas.pavement)
        write_pavement(file(KLDPV, PAVEREC::length(design_roles(project_).NT)), record, *areas.pavement);
    if (areas.earthwork) put(KLTDV, *areas.earthwork);
    if (areas.undercut) put(KLUCV, *areas.undercut);
    // File numbers start at 1 and slots at 0; an empty slot does not shift the numbers after it.
    for (int number = 1; number <= std::ssize(areas.actual); ++number) {
        auto& actual = areas.actual[number - 1];
        if (!actual) continue;
        if (actuals_ == Actuals::whole_too) put(KLAV(number), actual->whole);
        put(KLOV(number), actual->inside_overbreak);
    }
}

// The record length counts only on the first call for a code. References stay valid as more files
// open, because a map does not move its elements.
RecordFile& AreaStore::file(const std::string& code, int record_length) {
    auto open = files_.find(code);
    if (open == files_.end()) open = files_.emplace(code, update_.update_records(code, record_length)).first;
    return open->second;
}

}  // namespace vorentis::klcoor
