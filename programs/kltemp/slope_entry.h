#pragma once

// The questions about slopes, for the guided entry and for the slope editor.

#include <optional>
#include <string>

#include "programs/kltemp/workbench.h"

namespace vorentis::kltemp {

struct SlopeQuestion {
    /// The command bar, out of ZOOM, MODES and QUIT.
    std::string commands{};
    std::optional<double> old_angle{};
    std::optional<TMPLPOINT> cursor{};
    bool may_escape = false;
};

/// Takes an angle as H/V or %S, in the form that stands on the panel. Nothing only when the user may escape, and does.
std::optional<double> SLOPEINPUT(Workbench& bench, const SlopeQuestion& question);

/// Puts up the form of a special slope.
void show_special_form(Workbench& bench, int special);
/// Puts up the form of a side slope. One that is `unlimited` is the last of a depth-controlled table.
void show_side_slope_form(Workbench& bench, SlopeKind kind, int index, bool unlimited);

double ask_maximum_depth(Workbench& bench, std::optional<double> old_depth = std::nullopt);
void ask_overbreak(Workbench& bench, std::optional<double> old_distance = std::nullopt);

/// Gives a side the special slope of the next layer up.
void enter_special_slope(Workbench& bench, Side side, const std::string& commands);
/// Replaces the side slopes of a side: first their kind, then each slope.
void enter_side_slopes(Workbench& bench, Side side, const std::string& commands);

/// All the slopes of a side whose points have just been entered.
void SLOPEENTRY(Workbench& bench, Side side);

}  // namespace vorentis::kltemp
