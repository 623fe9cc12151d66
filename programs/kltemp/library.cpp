/*
 * Loads what the template screens need from the project and the disk, and puts a changed template
 * and its list into an update that the caller commits.
 */
#include "programs/kltemp/library.h"

#include "lib/design/element_files.h"
#include "lib/project/project_file.h"

namespace vorentis::kltemp {

// Members are initialised in the order the struct declares them, so the project must stay declared
// ahead of the roles and modes made from it.
Library::Library(const Frame& frame)
    : project(read_project(frame.files)),
      roles(design_roles(project)),
      labels(read_labels(frame.disk, frame.program_file(KLLABELS))),
      modes(read_modes(frame.files, project)),
      list(read_template_list(frame.files)) {
    for (const TLOCREC& location : read_template_locations(frame.files)) in_use.insert(location.template_number);
}

void save_template(ProjectUpdate& update, std::vector<TMPLREC> list, const TMPLREC& entry, const TEMPLATE& design) {
    // Dropping an entry of the same number first makes saving an existing template replace it, at
    // the end of the list.
    std::erase_if(list, [&](const TMPLREC& listed) { return listed.number == entry.number; });
    list.push_back(entry);
    WRITETEMP(update, entry.number, design);
    SAVELIST(update, list);
}

std::string limit_message(int limit, const std::string& things) {
    return "YOU HAVE REACHED THE LIMIT OF" + number_text(limit) + "  " + things;
}

}  // namespace vorentis::kltemp
