/*
 * Draws the rows of the PI table from the traverse as it stands at that moment. The paged list
 * asks for the number of PIs and calls back for each row it shows, so edits appear at the next
 * draw. Whoever edits sets `open_ended` and `vacant` before drawing.
 */
#include "programs/klhorz/pi_table.h"

namespace vorentis::klhorz {

std::string coordinate_mask(const COMVAR& state) { return state.in_feet() ? "########.###  " : " ########.####"; }

// The second callback holds `this`, so the table must stay where it was built. `list` is built
// before `frame_` and `traverse_`, which its callbacks use.
PITable::PITable(Frame& frame, const Traverse& traverse)
    : list(
          frame, [&traverse] { return traverse.size(); }, [this](int index, int row) { draw_row(index, row); }),
      frame_(frame),
      traverse_(traverse) {}

void PITable::show(std::string_view title) {
    EDITBORD(frame_.machine, title);
    frame_.say(2, 44, "ANGLE");
    frame_.say(3, 6,
               frame_.state.in_feet() ? "PI #       NORTHING        EASTING     TYPE       ANGLE      DISTANCE"
                                      : "PI #         NORTHING        EASTING   TYPE       ANGLE        DISTANCE");
    list.show();
}

int PITable::show_at(int index) {
    list.show_at(index);
    frame_.say(list.current_row(), 6, label(index));
    return list.current_row();
}

// Four PIs read BOP, 1, 2, EOP; while PIs are appended the last reads 3.
std::string PITable::label(int index) const {
    if (index == 0) return "BOP";
    return index == traverse_.size() - 1 && !open_ended ? "EOP" : masked(" ##", index);
}

void PITable::draw_row(int index, int row) {
    frame_.say(row, 6, label(index));
    if (index == vacant) return;

    const TraversePI& pi = traverse_.pis[index];
    frame_.say(row, 11, pi.record.fixed ? "f" : " ");
    frame_.say(row, 13, masked(coordinate_mask(frame_.state), pi.record.point.north));
    frame_.say(row, 28, masked(coordinate_mask(frame_.state), pi.record.point.east));

    const bool has_course = index < traverse_.size() - 1;
    // The last PI has no course leaving it, so its angle and length stay blank.
    if (has_course || open_ended) frame_.say(row, 47, kind_text(pi.record.kind));
    if (!has_course) return;
    frame_.say(row, 52, FNDMS(pi.course_angle));
    frame_.say(row, 65, masked(frame_.state.in_feet() ? "######.###" : " ######.####", pi.course_length));
}

}  // namespace vorentis::klhorz
