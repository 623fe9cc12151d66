#pragma once

#include <string>

#include "programs/kltemp/workbench.h"

namespace vorentis::kltemp {

/// How the point and slope editors are left: for good, or to go on with the guided entry after a review.
struct Ending {
    std::string command;

    bool is_review() const { return command != "END"; }
    bool is_asked_by(Key key) const { return is_review() ? key == 'N' || key == 'F' : key == 'E'; }
};

/// Edits the slopes of one side. True when the user asks for the ending; false for a step back to the hinge point.
bool SLOPEEDIT(Workbench& bench, Side side, const Ending& ending);

}  // namespace vorentis::kltemp
