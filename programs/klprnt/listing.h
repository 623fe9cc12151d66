#pragma once

// The layout of the listing: groups of stations side by side, each with its points beneath it.

#include <string>
#include <vector>

#include "lib/klulib/records.h"
#include "lib/print/report.h"

namespace vorentis::klprnt {

struct ListedStation {
    double station = 0;
    bool phantom = false;
    Polyline points;
    std::vector<double> instrument_heights;  ///< one for each point, when they are listed
};

using Group = std::vector<ListedStation>;

struct ListingForm {
    bool catch_points = false;
    bool with_heights = false;

    int stations_across() const { return with_heights ? 2 : 4; }
};

/// Keeps only the two ends of a design surface, where it catches the ground.
void reduce_to_catch_points(ListedStation& listed);

/// Prints a group, under fresh headings on every page that it runs on to.
void print_group(Report& report, const COMVAR& state, ListingForm form, const Group& group);

}  // namespace vorentis::klprnt
