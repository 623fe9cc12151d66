/*
 * Fills the side window with one of four tables about a single PI. Each table makes a sheet for
 * that PI, opens the window, writes the fixed labels and then puts the values beside or over them.
 * The values come from what the traverse worked out at its last recompute, so that must be done
 * first. Running stations pass through the equations on their way to the screen, and the edit
 * itself is left unchanged.
 */
#include "programs/klhorz/side_tables.h"

#include <algorithm>

#include "programs/klhorz/pi_table.h"

namespace vorentis::klhorz {
namespace {

/// Code 127 is the screen's Greek delta.
constexpr char delta = 127;

constexpr int label_column = 3;
// Stations pad their label to four columns, so 3 + 4 = 7 brings their figures under the other
// values. Change the two columns together.
constexpr int value_column = 7;
/// The values of the way out stand so far to the right of those of the way in.
constexpr int way_out = 18;

/// A value too wide for its field keeps the overflow mark and its first digits, so that it never runs over the next
/// column or the window's edge: a curve that turns nearly right round has tangents of many miles.
std::string in_field(std::string_view mask, double value) {
    std::string text = masked(mask, value);
    // The smaller size is taken because resizing to the mask alone would lengthen a shorter text
    // with null characters. Ten characters under a mask of eight are cut to eight.
    text.resize(std::min(text.size(), mask.size()));
    return text;
}

/// Writes the values of one PI into the window.
class PISheet {
public:
    PISheet(SideWindow& window, const AlignmentEdit& edit, int index)
        : element(edit.traverse.elements()[index]), window_(window), edit_(edit), index_(index) {}

    // Refers to the element in the traverse's own table, which a recompute replaces. A sheet is
    // therefore made afresh for each drawing and not kept.
    const AlignmentElement& element;

    // Writes one text to a row, downwards. An empty text still uses up its row, which is how a
    // table leaves a gap among its labels.
    void column_of(int row, int column, const std::vector<std::string>& texts) const {
        for (const std::string& text : texts) window_.say(row++, column, text);
    }

    void numbers(int row, int column, std::string_view mask, const std::vector<double>& values) const {
        for (const double value : values) window_.say(row++, column, in_field(mask, value));
    }

    void name(int row, int column) const {
        const bool inner = edit_.traverse.is_inner(index_);
        window_.stress(row, column, inner ? masked("CURVE _###", index_) : index_ == 0 ? "   BOP   " : "   EOP   ");
    }

    // `tie` chooses the reading for a point that lies exactly at an equation. The points that end
    // a stretch ask for the back station, the others for the one ahead. For the BOP the equations
    // are passed over.
    void station(int row, std::string_view label, double running, AtEquation tie = AtEquation::ahead) const {
        const std::string shown = in_field(window_.frame.state.STAFMT, edit_.equated(index_, running, tie));
        window_.say(row, label_column, padded(label, 4) + shown);
    }

    // The label takes 3 columns and each coordinate 14, with a blank between: 3 + 14 + 1 + 14 =
    // 32. The line runs from column 3 to 34, within the window's right edge at 37.
    void coordinates(int row, std::string_view label, PlanPoint point) const {
        const std::string mask = coordinate_mask(window_.frame.state);
        window_.say(row, label_column,
                    padded(label, 3) + in_field(mask, point.north) + " " + in_field(mask, point.east));
    }

    // Takes up to four rows from `row`. With five PIs, a curve at index 3 that overlaps both
    // neighbours is said to overlap with curve 2 and the EOP.
    void overlap_message(int row) const {
        const Overlap overlap = edit_.traverse.overlaps()[index_];
        if (!overlap.any()) return;
        const int last = edit_.traverse.size() - 1;
        const auto name_of = [&](int index) {
            return index == 0 ? " THE BOP " : index == last ? " THE EOP " : masked("CURVE _###", index);
        };
        window_.stress(row, 22, edit_.traverse.is_inner(index_) ? "THIS CURVE" : " " + name_of(index_));
        window_.stress(row + 1, 21, "OVERLAPS WITH");
        // Without an overlap on either side this still names the next index, but the name is then
        // dropped for ITSELF. It makes a text and reads no element, so an index past the end does
        // no harm.
        const std::string other = overlap.previous ? name_of(index_ - 1) : name_of(index_ + 1);
        window_.stress(row + 2, 23, overlap.previous || overlap.next ? other : " ITSELF");
        if (overlap.previous && overlap.next) {
            // The EOP has its own text because the name from `name_of` begins with a blank, which
            // would leave two after AND.
            window_.stress(row + 3, 21, index_ + 1 == last ? " AND THE EOP " : "AND " + name_of(index_ + 1));
        }
    }

private:
    SideWindow& window_;
    const AlignmentEdit& edit_;
    int index_;
};

// The values must keep the order of the labels in `show_curve_table`: three angles in rows 5 to 7,
// then six lengths in rows 8 to 13.
void show_arc(const PISheet& sheet, const COMVAR& state) {
    const double radius = sheet.element.curve.radius;
    const CircularArc& arc = sheet.element.curve.arc;
    sheet.column_of(5, value_column,
                    {FNDMS(to_degrees(arc.angle)), arc_degree_text(radius, state.in_feet()),
                     chord_degree_text(radius, state.in_feet())});
    sheet.numbers(8, value_column, state.LENFMT,
                  {arc.tangent, radius, arc.length, arc.chord, arc.external, arc.ordinate});
}

/// A curve kept from before its courses were turned right round: its radius stands, and why it is not built.
void show_unbuilt_curve(const PISheet& sheet, SideWindow& window, const PIREC& record) {
    // Row 9 is the row labelled R. The radius comes from the record, as typed, and not from the
    // element.
    sheet.numbers(9, value_column, window.frame.state.LENFMT, {record.radius});
    // Below the rows of the overlap message, which may still name it.
    window.stress(12, 21, "CANNOT TURN");
    window.stress(13, 21, "180 DEGREES");
}

void show_spiral(const PISheet& sheet, const COMVAR& state, int indent, const Spiral& spiral) {
    // The delta is joined to a `std::string`, since adding a character to a plain literal would
    // move a pointer instead.
    sheet.column_of(15, label_column + indent,
                    {delta + std::string("s="), "L =", "X =", "Y =", "P =", "K =", "LT=", "ST=", "T ="});
    // A missing spiral keeps its labels and shows no values. Otherwise the angle goes in row 15
    // and the eight lengths in rows 16 to 23, in the order of the labels.
    if (!spiral.exists()) return;
    sheet.column_of(15, value_column + indent, {FNDMS(to_degrees(spiral.angle))});
    sheet.numbers(16, value_column + indent, state.LENFMT,
                  {spiral.length, spiral.along, spiral.offset, spiral.shift, spiral.abscissa, spiral.long_tangent,
                   spiral.short_tangent, spiral.tangent});
}

void show_key_points(const PISheet& sheet) {
    // Each point has its coordinates nine rows above its station: the PC has its station in row 18
    // and its coordinates in row 9.
    constexpr int coordinates_above = 9;
    const auto show = [&](int row, std::string_view label, const KeyPoint& key, AtEquation tie) {
        sheet.coordinates(row - coordinates_above, label, key.point);
        sheet.station(row, label, key.station, tie);
    };
    const AlignmentElement& element = sheet.element;
    // With a spiral the curve needs two points on this side, so SC is written over the PC label
    // and TS goes in the row above. Without one, the element's `TS` is itself the PC. The way out
    // mirrors this, with ST in the row below.
    if (element.curve.in.exists()) {
        show(17, "TS", element.TS, AtEquation::ahead);
        show(18, "SC", element.SC, AtEquation::back);
    } else {
        show(18, "PC", element.TS, AtEquation::ahead);
    }
    if (element.curve.out.exists()) {
        show(20, "CS", element.CS, AtEquation::ahead);
        show(21, "ST", element.ST, AtEquation::back);
    } else {
        show(20, "PT", element.ST, AtEquation::back);
    }
    sheet.coordinates(13, "CC", element.centre);
}

std::string percent_mask(const COMVAR& state) { return state.in_feet() ? "###.####" : "###.#####"; }

void show_transition(const PISheet& sheet, const COMVAR& state, int indent, const SUPREC& transition) {
    sheet.numbers(7, value_column + indent, state.in_feet() ? " ####.##" : "####.###",
                  {transition.S, transition.X, transition.Y});
    sheet.numbers(10, value_column + indent, percent_mask(state), {transition.TR});
}

// Rows 14 to 17 lead into the curve and rows 19 to 22 out of it in reverse order, leaving row 18
// to the PI. `start` on the way out is thus the far end, shown as ES.
void show_transition_stations(const PISheet& sheet, const Superelevation& superelevation) {
    const TransitionStations in = transition_in(sheet.element, superelevation);
    sheet.station(14, "BS", in.start);
    sheet.station(15, "PX", in.PX);
    sheet.station(16, "PY", in.PY);
    sheet.station(17, "MS", in.MS);
    const TransitionStations out = transition_out(sheet.element, superelevation);
    sheet.station(19, "MS", out.MS, AtEquation::back);
    sheet.station(20, "PY", out.PY, AtEquation::back);
    sheet.station(21, "PX", out.PX, AtEquation::back);
    sheet.station(22, "ES", out.start, AtEquation::back);
}

}  // namespace

void show_curve_table(SideWindow& window, const AlignmentEdit& edit, int index) {
    const PISheet sheet(window, edit, index);
    const AlignmentElement& element = sheet.element;
    window.open(12, " CURVE TABLE ");
    window.stress(4, 8, std::string("CIRCULAR     ") + delta + " =");
    sheet.column_of(5, label_column,
                    {delta + std::string("c="), "Da=", "Dc=", "T =", "R =", "L =", "C =", "E =", "M ="});
    window.stress(14, 7, "SPIRAL IN        SPIRAL OUT");

    // The BOP and the EOP join no two courses, so they have no deflection to show.
    if (edit.traverse.is_inner(index)) {
        window.say(4, 24, FNDMS(to_degrees(element.deflection)) + (element.turn == Turn::left ? " L" : " R"));
    }
    sheet.name(6, 23);
    if (element.curve.exists()) show_arc(sheet, window.frame.state);
    if (edit.traverse.reversed_curves()[index]) show_unbuilt_curve(sheet, window, edit.traverse.pis[index].record);
    show_spiral(sheet, window.frame.state, 0, element.curve.in);
    show_spiral(sheet, window.frame.state, way_out, element.curve.out);
    // The message ends at row 11 at the latest, just above the words for a curve that is not
    // built.
    sheet.overlap_message(8);
}

void show_coordinate_table(SideWindow& window, const AlignmentEdit& edit, int index) {
    const PISheet sheet(window, edit, index);
    window.open(4, " COORDINATE & STATION TABLE ");
    // The metric mask begins with a blank and the one for feet does not, so the heads move to the
    // right with it.
    window.stress(7, window.frame.state.in_feet() ? 10 : 12, "NORTHING        EASTING");
    sheet.column_of(9, label_column, {"PC", "PI", "PT", "", "CC"});
    window.stress(16, 10, "STATION");
    sheet.column_of(18, label_column, {"PC", "PI", "PT"});

    sheet.name(5, label_column);
    sheet.coordinates(10, "PI", sheet.element.PI.point);
    sheet.station(19, "PI", sheet.element.PI.station);
    // A PI without a curve keeps the other labels with no values, and shows its own point and
    // station.
    if (sheet.element.curve.exists()) show_key_points(sheet);
    sheet.overlap_message(17);
}

void show_superelevation_table(SideWindow& window, const AlignmentEdit& edit, int index) {
    const PISheet sheet(window, edit, index);
    window.open(7, " SUPERELEVATION TABLE ");
    window.say(4, label_column, "MSE =           %");
    window.stress(6, label_column, "        IN               OUT");
    for (const int indent : {0, way_out}) {
        sheet.column_of(7, label_column + indent, {"S =", "X =", "Y =", "TR=           %"});
    }
    window.stress(13, 10, "STATION");
    sheet.column_of(14, label_column, {"BS", "PX", "PY", "MS", "PI", "MS", "PY", "PX", "ES"});

    sheet.name(4, 25);
    sheet.station(18, "PI", sheet.element.PI.station);
    const Superelevation& superelevation = edit.traverse.pis[index].superelevation;
    // A rate of zero stands for no superelevation: the labels and the PI's station remain, and no
    // transitions are worked out.
    if (superelevation.MSE != 0) {
        window.say(4, 9, masked(percent_mask(window.frame.state), superelevation.MSE));
        show_transition(sheet, window.frame.state, 0, superelevation.in);
        show_transition(sheet, window.frame.state, way_out, superelevation.out);
        show_transition_stations(sheet, superelevation);
    }
    sheet.overlap_message(17);
}

void show_equation_table(SideWindow& window, const AlignmentEdit& edit, int index) {
    const PISheet sheet(window, edit, index);
    window.open(10, " EQUATIONS TABLE ");
    window.say(4, 13, "STATION       STATION");
    window.say(5, 4, "EQ #      BACK          AHEAD");
    // One mask takes three values in order: the number counted from 1, the back station and the
    // station ahead.
    const std::string mask = "##   " + window.frame.state.STAFMT + "    " + window.frame.state.STAFMT;
    for (int i = 0; i < std::ssize(edit.equations); ++i) {
        // The first equation stands in row 7, and the heading in row 18 leaves rows 7 to 17 for
        // the list, which is eleven equations.
        window.say(equation_row(i), 5, masked(mask, i + 1, edit.equations[i].back, edit.equations[i].ahead));
    }

    const AlignmentElement& element = sheet.element;
    window.stress(18, 10, "STATION");
    sheet.name(20, 25);
    sheet.station(20, "PI", element.PI.station);
    // An end of the alignment has no curve points, so its table stops at its own station.
    if (!edit.traverse.is_inner(index)) return;
    sheet.station(19, element.curve.in.exists() ? "TS" : "PC", element.TS.station);
    sheet.station(21, element.curve.out.exists() ? "ST" : "PT", element.ST.station, AtEquation::back);
}

}  // namespace vorentis::klhorz
