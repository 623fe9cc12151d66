#pragma once

// The screen on which the user settles the stations before their sections are built.

#include <functional>
#include <string_view>

#include "lib/frame/frame.h"
#include "lib/stations/station_list.h"

namespace vorentis {

/// Draws the editing frame and the column headings. The caller says on row 2 what the mark means.
void show_station_frame(Frame& frame, std::string_view title);
/// Writes "MARKED (<>) STATIONS" at the cursor, with the mark highlighted.
void print_marked_stations(Frame& frame);

struct IntervalPrompt {
    int row;
    int column;
    std::string_view text;
    int field_column;
};

/// Asks for a station interval, until one gives no more than 999 stations, and makes the list for it.
StationList STAGEN(Frame& frame, const IntervalPrompt& prompt, const Project& project, const Route& route);

/// The commands on offer besides PROCESS and QUIT.
struct StationCommands {
    bool changing = true;  ///< ADD, DELETE, and Enter to move a station
    bool marking = false;  ///< MARK ALL and SINGLE MARK
    /// With both of those, RE-STATION: this asks whether the user means it.
    std::function<bool()> confirm_restation;
};

enum class StationChoice { process, restation };

/// Shows the list inside the frame and lets the user work on it. QUIT leaves the program.
StationChoice STAEDIT(Frame& frame, StationList& list, const StationCommands& commands = {});

}  // namespace vorentis
