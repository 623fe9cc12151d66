/*
 * Writes the progress of the processing at fixed places on the screen. The constructor draws the
 * title, and each method then overwrites its own rows without clearing the others. The resolving
 * phase has to be opened by resolving() before resolving(double), which writes only the number
 * behind the label.
 */
#include "programs/kldtmp/progress.h"

namespace vorentis::kldtmp {

Progress::Progress(Frame& frame) : frame_(frame) {
    frame_.TITLEBLK();
    frame_.TITLEBOX("PROCESS ALIGNMENT");
}

void Progress::modelling() { frame_.stress(13, 29, "GENERATING TERRAIN MODEL"); }

void Progress::generating() { frame_.stress(13, 25, "GENERATING DESIGN CROSS-SECTIONS"); }

void Progress::surface(std::string_view name) {
    // Right-aligned in 14 columns, so a shorter name covers a longer one: six letters get eight
    // blanks.
    frame_.say(15, 29, "SURFACE: " + blanks(14 - static_cast<int>(name.size())) + std::string(name));
}

void Progress::station(double station) { frame_.say(16, 29, "STATION:     " + masked(frame_.state.STAFMT, station)); }

void Progress::searching() { frame_.say(18, 35, "Searching..."); }

void Progress::sorting() { frame_.say(18, 35, " Sorting... "); }

void Progress::converting() { frame_.say(18, 26, "Adjusting binary file sizes..."); }

void Progress::resolving() {
    frame_.stress(13, 25, "  RESOLVING SURFACE CONFLICTS      ");
    // The padding wipes out the surface line that stood in this row.
    frame_.say(15, 25, padded("      STATION:", 40));
    for (const int row : {16, 18}) frame_.say(row, 25, blanks(32));
}

void Progress::resolving(double station) { frame_.say(15, 40, masked(frame_.state.STAFMT, station)); }

}  // namespace vorentis::kldtmp
