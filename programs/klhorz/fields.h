#pragma once

// What the editor's entry forms have in common.

#include <optional>

#include "lib/frame/frame.h"

namespace vorentis::klhorz {

/// Edit mode for a computed value, which can be kept even where it lies outside what may be typed.
Field offering(Field field, double value);

/// The number in an entry; but the old value to its last digit, if that is what the user left standing.
double kept_or_typed(const Entry& entry, double old_value);

/// Edits a number. True when it was changed by more than the tolerance; otherwise it stays exactly as it was.
bool edit_number(Frame& frame, const Field& field, double& value, double tolerance = 0);

/// The field of an angle text.
Field angle_field(int row, int column);

/// What the user left in an angle field. It has no degrees when it is empty, or was left by another key than Enter.
struct AngleEntry {
    Key key = keys::enter;
    std::optional<double> degrees;
    bool left_standing = false;  ///< the old text was confirmed, so the old angle holds with its fraction of a second
};

/// Asks again for as long as the text is neither empty nor an angle.
AngleEntry ask_angle(Frame& frame, const Field& field);

}  // namespace vorentis::klhorz
