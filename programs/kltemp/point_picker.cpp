/*
 * Finds a point from two values, taken from two of three rows: offset, height and slope. PointForm
 * fixes the first value, moves on to a field of another row, and lets point_from combine the two.
 * A command key ends the form without a point; PICKPOINT has the workbench serve it and starts a
 * new form, or returns the key if it is not served there. TCVIEW works on a point already in its
 * line and stores the code typed for it.
 */
#include "programs/kltemp/point_picker.h"

#include <array>

#include "programs/kltemp/label_screens.h"

namespace vorentis::kltemp {
namespace {

constexpr int highest_typed_code = 95;

/// The six fields, row by row.
enum Quantity { x, delta_x, y, delta_y, run_per_rise, percent };
enum Row { offset_row, height_row, slope_row };

/// The field that most likely goes with each.
constexpr std::array partner{y, delta_y, x, delta_x, delta_y, delta_x};

// Two quantities share each row, so this and the column rest on the order of the enum: delta_y is
// 3, and 3 / 2 gives the height row.
Row row_of(int quantity) { return static_cast<Row>(quantity / 2); }

struct Given {
    Quantity quantity;
    double value;
};

/// The point that two values from different rows stand for. Nothing for a height along a level line, or an offset
/// along a vertical one.
std::optional<TMPLPOINT> point_from(const PointQuestion& question, Given first, Given second) {
    // Once sorted, a slope can only be second, and the first is an offset or a height.
    if (first.quantity > second.quantity) std::swap(first, second);
    const TMPLPOINT& from = question.reference;
    // A distance from the reference becomes an absolute value here.
    const double known = first.value + (first.quantity == delta_x ? from.x : first.quantity == delta_y ? from.y : 0);
    if (row_of(second.quantity) == height_row)
        return TMPLPOINT{known, second.value + (second.quantity == delta_y ? from.y : 0)};

    // A slope is held as run and rise: a percentage is rise over a run of 100, the other form is
    // run over a rise of 1. On the right of (10, 5), offset 20 at -2 percent gives a height of 5 +
    // 10 * -2 / 100 = 4.8.
    const double run = outward(question.side) * (second.quantity == percent ? 100 : second.value);
    const double rise = second.quantity == percent ? second.value : 1;
    if (row_of(first.quantity) == offset_row) {
        if (run == 0) return std::nullopt;
        return TMPLPOINT{known, from.y + (known - from.x) * rise / run};
    }
    if (rise == 0) return std::nullopt;
    // On the left of (10, 5), height 8 with a run of 2 per rise gives 10 + 3 * -2 / 1 = 4.
    return TMPLPOINT{from.x + (known - from.y) * run / rise, known};
}

class PointForm {
public:
    PointForm(Workbench& bench, const PointQuestion& question) : bench_(bench), question_(question) {}

    PickedPoint run() {
        const TMPLPOINT& reference = question_.reference;
        bench_.draw(question_.old.value_or(reference));
        question_.old ? bench_.panel.FNCURSORXY(*question_.old, reference, question_.side) : bench_.panel.STATPANEL();
        bench_.panel.show_commands(question_.commands);
        // The offset of the centre is fixed at 0 before anything is typed, so the form goes
        // straight to the height.
        if (question_.on_centre_line) accept({x, 0});

        for (;;) {
            const Entry entry = required_entry(bench_.frame.machine, field());
            if (keys::is_extended(entry.key)) {
                move(entry.key);
            } else if (entry.key != keys::enter) {
                return {std::nullopt, entry.key};
            } else if (!first_) {
                echo(entry.number());
                accept({current_, entry.number()});
                // With one value fixed, the field no longer takes the command keys.
                bench_.panel.clear_commands();
            } else if (const auto point = point_from(question_, *first_, {current_, entry.number()})) {
                // When the two values give no point, the loop asks again with the first still
                // fixed.
                return {point};
            }
        }
    }

private:
    int screen_row() const { return TextPanel::first_row + row_of(current_); }
    int screen_column() const { return TextPanel::field_columns[current_ % 2]; }

    Field field() const {
        Field field = bench_.panel.value_field(screen_row(), screen_column());
        field = field.also_ended_by({keys::left, keys::right, keys::up, keys::down});
        // On the centre line the first value is set from the start, so that case is named to keep
        // the commands open.
        if (!first_ || question_.on_centre_line) field = field.also_ended_by(keys_of(question_.commands));
        const std::optional<double> old = old_value();
        // An old value that is missing or outside the range of the field is not offered for
        // editing.
        return old && *old >= lowest_value && *old <= highest_value ? field.editing(*old) : field;
    }

    std::optional<double> old_value() const {
        if (!question_.old) return std::nullopt;
        const TMPLPOINT& point = *question_.old;
        const TMPLPOINT& from = question_.reference;
        const SlopeForms slope = forms_between(from, point, question_.side);
        return std::array<std::optional<double>, 6>{point.x,          point.x - from.x,   point.y,
                                                    point.y - from.y, slope.run_per_rise, slope.percent}[current_];
    }

    void echo(double value) {
        if (question_.old) bench_.frame.stress(screen_row(), screen_column() - 1, bench_.panel.read_out(value));
    }

    void accept(Given given) {
        first_ = given;
        current_ = partner[given.quantity];
    }

    /// Up and Down pass over the row that is fixed already.
    void move(Key arrow) {
        // Left and Right pick the even or odd quantity of the row; Up and Down move by two, which
        // keeps the column.
        int next = 2 * row_of(current_) + (arrow == keys::right ? 1 : 0);
        if (arrow == keys::up || arrow == keys::down) {
            const int step = arrow == keys::up ? -2 : 2;
            next = current_ + step;
            if (first_ && row_of(next) == row_of(first_->quantity)) next += step;
        }
        // A step out of the form is ignored. With delta_x fixed, Up from delta_y passes 1 and
        // reaches -1, so the field stays. The centre point has no slope row.
        if (next >= x && next <= (question_.on_centre_line ? delta_y : percent)) current_ = static_cast<Quantity>(next);
    }

    Workbench& bench_;
    // Only a reference is kept, so the question must outlive the form.
    const PointQuestion& question_;
    Quantity current_ = delta_x;
    std::optional<Given> first_;
};

}  // namespace

PickedPoint PICKPOINT(Workbench& bench, const PointQuestion& question) {
    for (;;) {
        const PickedPoint picked = PointForm(bench, question).run();
        if (picked.point || !bench.serve(picked.command)) return picked;
    }
}

void TCVIEW(Workbench& bench, Side side, int index) {
    TemplateLine& line = bench.line(side);
    const Field field = bench.panel.field(TextPanel::last_row, 76, 2, 0, 0, highest_typed_code).also_ended_by({'T'});
    for (;;) {
        bench.draw(line[index]);
        // The index must be at least 1, as the point before it is read here.
        bench.panel.FNCURSORXY(line[index], line[index - 1], side);
        bench.panel.show_commands("TRANSITION CONTROL LIBRARY");
        const Entry entry = INPT(bench.frame.machine, field.editing(line[index].code));
        // The code is stored before the key is looked at, so T keeps what was typed, and the next
        // round draws the picture again over the labels.
        line[index].code = entry.integer();
        if (entry.key == keys::enter) return;
        bench.panel.clear_commands();
        view_labels(bench.canvas, bench.library.labels);
    }
}

}  // namespace vorentis::kltemp
