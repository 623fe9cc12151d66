#pragma once

// What the screens of a translation have in common.

#include <string>
#include <string_view>
#include <vector>

#include "lib/frame/frame.h"
#include "programs/kltran/format_template.h"
#include "programs/kltran/surface_data.h"

namespace vorentis::kltran {

/// All that the user, or a host program, has chosen for one translation.
struct Job {
    std::string path;  ///< of the ASCII file
    ChosenSurface data;
    Format format;
    bool for_host = false;
};

/// The title block, with a title in the box under it.
void draw_title(Frame& frame, std::string_view title = " DATA TRANSLATION ");
void draw_title(Frame& frame, const Format& format);

/// Shows some lines in the middle of the translation's screen, until a key is pressed.
void report(Frame& frame, const Format& format, const std::vector<std::string>& lines);

/// A heading over a list of stations, six to a line, for `report`: no more than fit under the title.
std::vector<std::string> station_report(const std::string& heading, const std::vector<double>& stations,
                                        std::string_view STAFMT);

/// Follows the message of a translation that was refused. A host program cannot read the screen: without an error
/// in the state file it would go on with the old sections, or with an old output file.
inline void tell_host(bool for_host, Fault fault, int line = __builtin_LINE()) { require(!for_host, fault, line); }

}  // namespace vorentis::kltran
