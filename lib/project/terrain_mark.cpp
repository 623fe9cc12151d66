/*
 * Keeps MNOP as the single number in the mark's file; a missing file reads as nothing, and a
 * number outside 1 to 999 is refused.
 */
#include "lib/project/terrain_mark.h"

#include "platform/values.h"

namespace vorentis {

std::optional<int> read_terrain_mark(const DataFiles& files) {
    auto reader = files.open_if_present("TMF");
    if (!reader) return std::nullopt;
    return reader->integer(1, 999);
}

void write_terrain_mark(ProjectUpdate& update, int MNOP) { update.write("TMF", written_line(MNOP)); }

void discard_terrain_model(ProjectUpdate& update) {
    for (const char* code : {"TMF", "SC?", "TP?"}) update.remove(code);
}

}  // namespace vorentis
