#pragma once

#include "programs/klhorz/pi_table.h"
#include "programs/klhorz/storage.h"

namespace vorentis::klhorz {

/// The forms in which PIs and courses are typed into the rows of the PI table. Each leaves the traverse recomputed.
class PIEntry {
public:
    PIEntry(Frame& frame, AlignmentEdit& edit, PITable& table);

    /// Adds PIs after the last one, by coordinates or by courses, until the user ends.
    void append();
    void insert_before(int index);
    void change(int index);
    /// Lets the user indicate a PI, and deletes it if they confirm.
    void remove();

private:
    enum class Next { coordinates, course, end };
    struct Spot {
        int row, column;
    };

    Next append_by_coordinates();
    Next append_by_course();
    bool enter_inserted_pi(int index);
    void change_pi(int index, int row);
    void change_course(int index, int row);
    bool keeps_curves(const Traverse& changed, const std::vector<bool>& reversed_before);

    bool ask_bop_station(const std::vector<Key>& cancel_keys = {});
    Entry ask_northing(int row);
    CourseKind ask_kind(int index, int row, std::optional<CourseKind> offered, Spot warning);
    Field coordinate_field(int row, int column) const;
    Field length_field(int row) const;
    double ask_number(const Field& field) const;

    Frame& frame_;
    AlignmentEdit& edit_;
    Traverse& traverse_;
    PITable& table_;
};

}  // namespace vorentis::klhorz
