/*
 * Lets the user enter the curve and the superelevation of one PI in a side window. CurveForm asks
 * for one quantity that defines the curve, and for spirals where the quantity allows them, and
 * works all of it back to a radius and two spiral lengths, the only things stored of a curve.
 * ask_transition does the same service for each end of the superelevation. Both entry functions
 * write into the traverse and then recompute it, so that its elements agree with the new values.
 */
#include "programs/klhorz/curve_entry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "programs/klhorz/fields.h"

namespace vorentis::klhorz {
namespace {

constexpr double longest = 99999.999;
constexpr int first_quantity_row = 6;
constexpr int spiral_row = 16;
constexpr int in_column = 8;
constexpr int out_column = 26;

/// What is stored of a curve.
struct CurveShape {
    // All three at 0 mean no curve, which is what an empty shape returned by run stands for.
    double radius = 0;
    double spiral_in = 0;
    double spiral_out = 0;
};

class CurveForm {
public:
    CurveForm(SideWindow& window, const AlignmentElement& element)
        : window_(window), old_(element.curve), deflection_(element.deflection) {}

    CurveShape run() {
        while (true) {
            window_.prompt("^NO CURVE");
            const Answer answer = ask_quantity();
            // N and a radius of 0 both remove the curve. An empty field has no value, which does
            // not compare equal to 0, so it does not end up here.
            if (answer.key == 'N' || (quantity_ == CurveQuantity::radius && answer.value == 0)) return {};
            if (answer.key != keys::enter) {
                // Only the arrows are left at this point. The step cannot leave the table, because
                // exit_keys offers no up on the first quantity and no down on the last.
                quantity_ = static_cast<CurveQuantity>(position() + (answer.key == keys::up ? -1 : 1));
            } else if (answer.value && turns_right_round(deflection_)) {
                window_.notice("NO CURVE CAN TURN 180 DEGREES");
            } else if (answer.value) {
                // If no shape comes back, the loop asks for the same quantity again. Enter on an
                // empty field does so too.
                if (const auto shape = shape_for(*answer.value)) return *shape;
            }
        }
    }

private:
    struct Answer {
        Key key;
        std::optional<double> value;
    };

    /// The quantities stand in the table in the order in which they are declared.
    int position() const { return static_cast<int>(quantity_); }
    bool feet() const { return window_.frame.state.in_feet(); }

    std::vector<Key> exit_keys() const {
        std::vector<Key> exits{'N'};
        if (quantity_ != CurveQuantity::arc_degree) exits.push_back(keys::up);
        if (quantity_ != CurveQuantity::ordinate) exits.push_back(keys::down);
        return exits;
    }

    Answer ask_quantity() const { return quantity_ < CurveQuantity::tangent ? ask_degree_of_curve() : ask_length(); }

    Answer ask_degree_of_curve() const {
        Field field = angle_field(first_quantity_row + position(), window_.edge + 7).also_ended_by(exit_keys());
        const bool of_arc = quantity_ == CurveQuantity::arc_degree;
        if (old_.exists()) field = field.editing((of_arc ? arc_degree_text : chord_degree_text)(old_.radius, feet()));
        // If the text was left as it stood, the degree is worked out again from the old radius, so
        // the rounding of the displayed text does not get into the curve.
        const AngleEntry entry = ask_angle(window_.frame, field);
        if (!entry.left_standing) return {entry.key, entry.degrees};
        // Half a second in the degree of curve is a tenth of a metre in a radius of 800.
        return {entry.key, of_arc ? arc_degree(old_.radius, feet()) : chord_degree(old_.radius, feet())};
    }

    Answer ask_length() const {
        const CircularArc& arc = old_.arc;
        // Must keep the order in which CurveQuantity declares these, as the distance from tangent
        // is the index: the radius, next after the tangent, gives 1.
        const std::array lengths{arc.tangent, old_.radius, arc.length, arc.chord, arc.external, arc.ordinate};
        const double shown = lengths[position() - static_cast<int>(CurveQuantity::tangent)];
        const bool takes_sign = quantity_ == CurveQuantity::tangent || quantity_ == CurveQuantity::length;
        const Field field =
            window_.number_field(first_quantity_row + position(), in_column, 5, takes_sign ? -9999.999 : 0, longest)
                .also_ended_by(exit_keys());
        const Entry entry = INPT(window_.frame.machine, old_.exists() ? offering(field, shown) : field);
        // Without a value the caller either moves to another quantity or asks again.
        if (entry.key != keys::enter || entry.empty()) return {entry.key};
        return {entry.key, kept_or_typed(entry, shown)};
    }

    /// Nothing when the quantity itself must be asked again.
    std::optional<CurveShape> shape_for(double value) const {
        constexpr double rounding = 1e-6;
        // An arc length of 0 is a curve of spirals alone, so that it cannot be judged without them.
        const bool plausible = quantity_ == CurveQuantity::length
                                   ? value > -rounding && radius_for(value, longest).has_value()
                                   : radius_for(value, 0).has_value();
        // Refuses a hopeless value before the user is asked for spirals.
        if (!plausible) return std::nullopt;
        while (true) {
            // The spirals are asked for inside the loop, so that when they turn too much they can
            // be corrected without entering the quantity again. A quantity that defines a simple
            // curve goes without them.
            CurveShape shape = defines_simple_curve(quantity_) ? CurveShape{} : ask_spirals();
            // The radius can depend on the spirals, so it is worked out anew from their total
            // length on each pass.
            const auto radius = radius_for(value, shape.spiral_in + shape.spiral_out);
            if (!radius) return std::nullopt;
            shape.radius = *radius;
            const HorizontalCurve curve = curve_from_radius(*radius, deflection_, shape.spiral_in, shape.spiral_out);
            // The spirals may use up the whole deflection, which leaves an arc of length 0.
            // Rounding can make that slightly negative: -0.0000004 still passes, -0.001 does not.
            if (curve.arc.length > -rounding) return shape;
            window_.notice("THE SPIRALS TURN MORE THAN \x7F");
        }
    }

    std::optional<double> radius_for(double value, double spirals) const {
        return radius_from(quantity_, value, deflection_, spirals, feet());
    }

    CurveShape ask_spirals() const {
        const auto ask = [&](int column, const Spiral& old, const std::vector<Key>& exits) {
            const Field field = window_.number_field(spiral_row, column, 5, 0, longest).also_ended_by(exits);
            return required_entry(window_.frame.machine, old.exists() ? offering(field, old.length) : field);
        };
        window_.prompt("^NO SPIRALS");
        const Entry in = ask(in_column, old_.in, {'N'});
        // N is accepted in the first field only and drops both spirals. Once the first length is
        // in, the prompt is cleared and the second must be entered; 0 is within its range.
        if (in.key == 'N') return {};
        window_.prompt("");
        const Entry out = ask(out_column, old_.out, {});
        // The radius stays 0 here and is filled in by shape_for.
        return {.spiral_in = kept_or_typed(in, old_.in.length), .spiral_out = kept_or_typed(out, old_.out.length)};
    }

    SideWindow& window_;
    // Copies of the old curve and the deflection, so the form does not depend on the element after
    // it is constructed.
    const HorizontalCurve old_;
    const double deflection_;
    CurveQuantity quantity_ = CurveQuantity::arc_degree;
};

/// Without an old transition the fields start empty.
SUPREC ask_transition(SideWindow& window, int column, const std::optional<SUPREC>& old) {
    constexpr double longest_transition = 9999.999;
    // The pointer to member picks the same value from the old transition that is about to be set
    // in the new one.
    const auto ask = [&](const Field& field, double SUPREC::*value) {
        return required_entry(window.frame.machine, old ? field.editing((*old).*value) : field).number();
    };
    SUPREC transition;
    transition.S = ask(window.number_field(7, column, 4, -999.999, longest_transition), &SUPREC::S);
    // X has to be known before Y is asked for, because it sets the lower limit of Y.
    transition.X = ask(window.number_field(8, column, 4, 0.001, longest_transition), &SUPREC::X);
    // Y lies beyond X; but after an X that fills its field, some Y must still be possible.
    const double field_of_nines = 10000 - std::pow(10, -std::min(window.frame.state.DECIMALS, 3));
    // After an X of 150 the limit is 150.001. After an X of 9999.999 it would be 10000, which
    // cannot be typed, so 9999.999 is taken. The tiny amount subtracted lets a Y exactly at the
    // limit pass in spite of rounding.
    const double lowest_y = std::min(transition.X + 0.001, field_of_nines) - 1e-9;
    transition.Y = ask(window.number_field(9, column, 4, lowest_y, longest_transition), &SUPREC::Y);
    transition.TR = ask(window.number_field(10, column - 1, 3, 0, 100, 2), &SUPREC::TR);
    return transition;
}

}  // namespace

void enter_curve(SideWindow& window, AlignmentEdit& edit, int index) {
    // The same index finds the computed element, which supplies the old curve and the deflection,
    // and the stored record that is changed below.
    const CurveShape shape = CurveForm(window, edit.traverse.elements()[index]).run();
    PIREC& record = edit.traverse.pis[index].record;
    // Kept for comparison, so that going through the form without altering anything does not mark
    // the alignment as changed.
    const PIREC before = record;
    // A radius worked back from an unchanged quantity differs from the old one only by rounding.
    if (std::abs(shape.radius - record.radius) > 1e-9 * record.radius) record.radius = shape.radius;
    record.spiral_in = shape.spiral_in;
    record.spiral_out = shape.spiral_out;
    if (record != before) edit.changed = true;
    edit.traverse.recompute();
}

void enter_superelevation(SideWindow& window, AlignmentEdit& edit, int index) {
    Superelevation& superelevation = edit.traverse.pis[index].superelevation;
    // Decided before MSE is overwritten. Without a superelevation there are no old transitions
    // worth offering, and their fields start empty.
    const bool fresh = superelevation.MSE == 0;
    window.prompt("^NO SUPERELEVATION");
    const Field field = window.number_field(4, 9, 3, -99.99999, 999.99999, 2).also_ended_by({'N'});
    const Entry rate = required_entry(window.frame.machine, fresh ? field : offering(field, superelevation.MSE));
    if (rate.key == 'N') {
        // Clears the transitions together with the rate, so none are left behind for the
        // recomputation.
        superelevation = {};
    } else {
        window.prompt("");
        superelevation.MSE = rate.number();
        superelevation.in = ask_transition(window, in_column, fresh ? std::nullopt : std::optional(superelevation.in));
        superelevation.out =
            ask_transition(window, out_column, fresh ? std::nullopt : std::optional(superelevation.out));
    }
    // The transitions count when curves are checked for overlaps.
    edit.traverse.recompute();
}

}  // namespace vorentis::klhorz
