/*
 * Reads and writes the mode file, one record of five values for each surface in global order. The
 * file holds no count: reading takes as many records as the project has surfaces, so the modes
 * must be written for that same number.
 */
#include "lib/project/surface_modes.h"

#include "platform/values.h"

namespace vorentis {

MODEREC default_modes(SurfaceClass kind) {
    const bool layer = kind == SurfaceClass::original;
    return {.entry_by_depth = layer, .point_generation = layer};
}

std::vector<MODEREC> read_modes(const DataFiles& files, const Project& project, ColourCheck colours) {
    TextReader reader = files.open("MOD");
    std::vector<MODEREC> modes(project.NS());
    for (MODEREC& mode : modes) {
        // With `ColourCheck::caller` any integer passes here, and the range is left to the caller.
        // The three switches must be 0 or 1 either way.
        mode.colour = colours == ColourCheck::reader ? reader.integer(0, 15) : reader.integer();
        mode.line_style = reader.integer();
        mode.visible = reader.integer(0, 1) == 1;
        mode.entry_by_depth = reader.integer(0, 1) == 1;
        mode.point_generation = reader.integer(0, 1) == 1;
    }
    return modes;
}

void write_modes(ProjectUpdate& update, const std::vector<MODEREC>& modes) {
    std::string contents;
    for (const MODEREC& mode : modes)
        contents +=
            written_line(mode.colour, mode.line_style, mode.visible, mode.entry_by_depth, mode.point_generation);
    update.write("MOD", contents);
}

}  // namespace vorentis
