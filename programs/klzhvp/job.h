#pragma once

#include <string>

#include "lib/stations/station_list.h"

namespace vorentis::klzhvp {

/// The alignment to work on: the design alignment where the project has one of its own, else the survey's.
struct Basis {
    Route route;
    bool separate_design = false;
    /// The stored sections were not cut along this alignment, or not at these stations: they will be replaced.
    bool changed = false;

    std::string word() const { return separate_design ? "DESIGN" : "SURVEY"; }
};

/// The offsets between which a section is cut.
struct Corridor {
    double left = 0;
    double right = 0;
};

/// What the user has asked for.
struct Job {
    Basis basis;
    int surface;
    StationList list;
};

}  // namespace vorentis::klzhvp
