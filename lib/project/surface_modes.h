#pragma once

// KLMOD: how each surface is drawn and entered.

#include <vector>

#include "lib/frame/data_files.h"
#include "lib/project/project.h"

namespace vorentis {

/// The display and entry modes of one surface. The last two matter only for the layers below the ground.
struct MODEREC {
    int colour = 1;
    int line_style = -1;  ///< a signed 16-bit dash pattern, bit 15 first; -1 = solid
    bool visible = true;
    bool entry_by_depth = false;    ///< shots are depths below the ground, not elevations or rod readings
    bool point_generation = false;  ///< points are added at the offsets of the surface above
    bool operator==(const MODEREC&) const = default;
};

/// The modes that a surface gets when it is added to a library.
MODEREC default_modes(SurfaceClass kind);

/// Whom a colour outside the screen's 0 to 15 is refused by.
enum class ColourCheck { reader, caller };

/// One record for each surface: that of surface 1 is element 0. Error 9 for a colour that no screen shows, unless
/// the caller maps the colours and checks them itself.
std::vector<MODEREC> read_modes(const DataFiles& files, const Project& project,
                                ColourCheck colours = ColourCheck::reader);
void write_modes(ProjectUpdate& update, const std::vector<MODEREC>& modes);

}  // namespace vorentis
