#pragma once

#include <optional>
#include <string>

#include "lib/frame/paged_list.h"
#include "programs/klhorz/traverse.h"

namespace vorentis::klhorz {

/// The mask of northings and eastings, 13 or 14 columns wide.
std::string coordinate_mask(const COMVAR& state);

/// The main screen: one row for each PI and the course that leaves it.
class PITable {
public:
    PITable(Frame& frame, const Traverse& traverse);

    /// Draws the editing frame, the column heads and the present page.
    void show(std::string_view title);
    /// Shows the page of a PI, or of the place after the last one, and returns its row.
    int show_at(int index);

    PagedList list;
    /// While PIs are appended the last one is not the EOP yet.
    bool open_ended = false;
    /// A PI that is being inserted has nothing to show but its number.
    std::optional<int> vacant;

private:
    std::string label(int index) const;
    void draw_row(int index, int row);

    Frame& frame_;
    const Traverse& traverse_;
};

}  // namespace vorentis::klhorz
