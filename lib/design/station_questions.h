#pragma once

// Asking for stations on an alignment with station equations.

#include <optional>
#include <vector>

#include "lib/design/station_range.h"
#include "lib/frame/frame.h"

namespace vorentis {

/// The field of an equated station.
Field station_field(const COMVAR& state, int row, int column);

/// Where a screen has room to ask on which side of an equation a station lies.
enum class QuestionPlace {
    command_line,  ///< rows 24 and 25 of an editing frame, which are left blank
    under_range,   ///< rows 15 and 16 of the title screen, which are left blank
    pop_up,        ///< a box over rows 19 to 24, which are put back
};

/// The running station of an equated one. Asks wherever the station occurs on both sides of an equation.
double EQASK(Frame& frame, const Equations& equations, double equated,
             QuestionPlace place = QuestionPlace::command_line);

/// The same question for a limit of a station range.
PlacedStation place_station(Frame& frame, const Equations& equations, double equated, QuestionPlace place);

/// Reads a limit of a station range from an empty field and places it. Nothing when the user presses "E".
std::optional<PlacedStation> ask_station(Frame& frame, const Equations& equations, int row, int column,
                                         QuestionPlace place);

/// "STARTING STATION:" and "ENDING STATION:" on row 13 of the title screen; the first field stands at `column`.
/// Nothing when the user presses "E".
std::optional<StationRange> ask_station_range(Frame& frame, const Equations& equations, int column);

/// Tells the user that every equation needs a section at its station back and ahead, and leaves the program.
[[noreturn]] void PHANTWARN(Frame& frame);

/// The running stations of the project's sections; `PHANTWARN` when an equation lacks its two sections.
std::vector<double> running_sections_or_warn(Frame& frame, const Equations& equations, const Project& project);

}  // namespace vorentis
