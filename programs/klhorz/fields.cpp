/*
 * Passes numbers and angles through text fields and back without wearing them down. A number left
 * standing returns as the old double, since its text may carry fewer digits; edit_number() builds
 * on this to tell a real change from a mere confirmation.
 */
#include "programs/klhorz/fields.h"

#include <algorithm>
#include <cmath>

#include "lib/alignment/angles.h"

namespace vorentis::klhorz {
namespace {

/// More than a number loses on its way through the field as text, and less than can be typed.
constexpr double text_rounding = 1e-6;

}  // namespace

Field offering(Field field, double value) {
    // A value of 1000000.5 in a field that ends at 999999.999 raises the limit to 1000000.500001,
    // just enough for its own text to be accepted.
    if (value < field.low) field.low = value - text_rounding;
    if (value > field.high) field.high = value + text_rounding;
    return field.editing(value);
}

double kept_or_typed(const Entry& entry, double old_value) {
    // An old 10.12345678 that reads back as 10.123457 differs by 0.00000022, so the old value is
    // returned.
    return std::abs(entry.number() - old_value) < text_rounding ? old_value : entry.number();
}

bool edit_number(Frame& frame, const Field& field, double& value, double tolerance) {
    const double entered = kept_or_typed(required_entry(frame.machine, offering(field, value)), value);
    if (std::abs(entered - value) <= tolerance) return false;
    value = entered;
    return true;
}

Field angle_field(int row, int column) { return Field::text_with_quotes(row, column, 10); }

AngleEntry ask_angle(Frame& frame, const Field& field) {
    while (true) {
        const Entry entry = INPT(frame.machine, field);
        // An empty text or another key goes back without degrees, and the caller decides what that
        // means; text that is no angle is asked for again.
        if (entry.key != keys::enter || entry.empty()) return {entry.key};
        if (const auto degrees = angle_from_text(entry.text))
            return {entry.key, degrees, entry.text == field.old_value};
    }
}

}  // namespace vorentis::klhorz
