#pragma once

#include <optional>
#include <string>

#include "programs/kltemp/workbench.h"

namespace vorentis::kltemp {

struct PointQuestion {
    Side side;
    /// Differences and slopes are measured from here.
    TMPLPOINT reference;
    /// The command bar.
    std::string commands;
    /// The point as it is, when it is being edited.
    std::optional<TMPLPOINT> old{};
    /// A centre point can only move up or down.
    bool on_centre_line = false;
};

/// A point, or else the command that was given in its place.
struct PickedPoint {
    std::optional<TMPLPOINT> point;
    Key command = 0;
};

/// Takes a point from any two of its offset, its height and its slope. ZOOM, MODES and QUIT are served here.
PickedPoint PICKPOINT(Workbench& bench, const PointQuestion& question);

/// Asks for the transition-control code of a point of the surface under work; "T" shows the labels.
void TCVIEW(Workbench& bench, Side side, int index);

}  // namespace vorentis::kltemp
