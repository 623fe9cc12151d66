/*
 * Lays out the description of one PI as lines of text, which curve_block returns and does not
 * print. A PI with a curve gets a CurveBlock, a page of strings filled group by group; one without
 * gets its heading and an empty line. Text is appended to a line and never inserted, so groups
 * that share lines must be set from left to right: set_curve first, then set_superelevation, whose
 * columns stand further right. Numbers pass through the masks of the Printout, and the column
 * constants below have to agree with the widths of those masks.
 */
#include "programs/klhcop/curve_block.h"

namespace vorentis::klhcop {
namespace {

// The columns of the block, laid out for masks of the usual widths: an angle of 10 characters, a length of 9, a
// station of 10 and a coordinate of 13. Each head is placed from the column it stands over, so they cannot part.
constexpr int angle_width = 10;
constexpr int length_width = 9;
constexpr int station_width = 10;
// Both coordinate masks have this width: a blank, 8 digits, the point and 3 decimals in feet; 8
// digits, the point and 4 decimals in metres.
constexpr int coordinate_width = 13;
/// Where the point of a length stands in its mask.
constexpr int length_point = 6;

// Positions count from 0. "SPIRAL IN" has 9 characters, so over a column that starts at 0 and is
// 14 wide it begins at 5 and ends with the values.
struct Column {
    int start;  ///< of the labels
    int width;  ///< of a label and its values

    /// Where a head begins that ends with the column.
    int head_over(std::string_view head) const { return start + width - static_cast<int>(head.size()); }
};

constexpr int label_width = 4;        // "Ic =", " L ="
constexpr int short_label_width = 3;  // "TS ", "S ="

constexpr Column spiral_in_column{0, label_width + angle_width};
constexpr Column arc_column{10, label_width + angle_width};
constexpr Column spiral_out_column{19, label_width + angle_width};
constexpr Column northing_column{51, short_label_width + coordinate_width};
// Spans the whole text that located builds: 16 for label and northing, 2 blanks, 13 for the
// easting. "EASTING" therefore begins at 51 + 31 - 7 = 75.
constexpr Column coordinates_column{northing_column.start, northing_column.width + 2 + coordinate_width};
constexpr Column stations_column{60, short_label_width + station_width};
constexpr Column transition_in_column{102, short_label_width + length_width};
constexpr Column super_stations_column{110, short_label_width + station_width};
constexpr Column transition_out_column{120, short_label_width + length_width};

/// IN and OUT stand over the points of the lengths below them.
int head_over_point(const Column& column, std::string_view head) {
    // The point of a length in the column at 120 stands at 120 + 3 + 6 = 129. "OUT" begins one
    // place before it, at 128, since 3 / 2 is cut to 1.
    return column.start + short_label_width + length_point - static_cast<int>(head.size()) / 2;
}

/// The block is a page of 30 lines on which columns of values are set down side by side.
class CurveBlock {
public:
    CurveBlock(const Printout& out, const Equations& equations, const AlignmentElement& element)
        : out_(out), equations_(equations), element_(element), curve_(element.curve) {}

    std::vector<std::string> lines = std::vector<std::string>(30);

    void set_curve() {
        head(2, arc_column.start, "CURVE DATA");
        head(2, coordinates_column, "COORDINATES & STATIONS");
        set(3, 0, {std::string(report_width, '-')});
        head(5, arc_column, "CIRCULAR");
        head(5, northing_column, "NORTHING");
        head(5, coordinates_column, "EASTING");
        set_arc();
        set_coordinates();
        head(spiral_line - 2, spiral_in_column, "SPIRAL IN");
        head(spiral_line - 2, spiral_out_column, "SPIRAL OUT");
        head(spiral_line - 2, stations_column, "STATION");
        set_spiral(spiral_in_column, curve_.in);
        set_spiral(spiral_out_column, curve_.out);
        set_stations();
    }

    void set_superelevation(const Superelevation& superelevation) {
        head(2, super_stations_column, "SUPERELEVATION");
        head(5, head_over_point(transition_in_column, "IN"), "IN");
        head(5, head_over_point(transition_out_column, "OUT"), "OUT");
        set_transition(transition_in_column, superelevation.in);
        set_transition(transition_out_column, superelevation.out);
        set(arc_line + 5, super_stations_column.start, {"MSE =" + percent(superelevation.MSE) + " %"});

        const TransitionStations in = transition_in(element_, superelevation);
        const TransitionStations out = transition_out(element_, superelevation);
        head(spiral_line - 2, super_stations_column, "STATION");
        set(spiral_line, super_stations_column.start,
            {ahead("BS ", in.start), ahead("PX ", in.PX), ahead("PY ", in.PY), ahead("MS ", in.MS),
             ahead("PI ", element_.PI.station), back("MS ", out.MS), back("PY ", out.PY), back("PX ", out.PX),
             back("ES ", out.start)});
    }

private:
    static constexpr int arc_line = 7;
    static constexpr int spiral_line = 19;

    void head(int line, int indent, const char* text) { set(line, indent, {text}); }
    void head(int line, const Column& column, const char* text) { set(line, column.head_over(text), {text}); }

    /// Sets texts under one another, after so many columns; or further right, where a number has overflowed.
    void set(int line, int indent, const std::vector<std::string>& texts) {
        // An empty text uses up its line without padding it. A caller can thus skip a row and
        // still have the next text land where it belongs.
        for (const std::string& text : texts) {
            std::string& target = lines[line++];
            if (!text.empty()) target += blanks(indent - static_cast<int>(target.size())) + text;
        }
    }

    std::string length(double value) const { return out_.length(value); }
    std::string percent(double value) const { return masked(out_.masks.percent, value); }

    // A point at an equation has the station of the side on which the middle of its curve lies.
    std::string ahead(const char* label, double running) const { return label + out_.station(equations_, running); }
    // For the points beyond the PI: CS or PT, ST, and the transition out. The PI and the points
    // before it use ahead.
    std::string back(const char* label, double running) const {
        return label + out_.station(equations_, running, AtEquation::back);
    }

    std::string located(const char* label, PlanPoint point) const {
        return label + masked(out_.masks.coordinate + "  " + out_.masks.coordinate, point.north, point.east);
    }

    void set_arc() {
        const CircularArc& arc = curve_.arc;
        const bool feet = out_.state.in_feet();
        set(arc_line, arc_column.start,
            {"Ic =" + FNDMS(to_degrees(arc.angle)), "Da =" + arc_degree_text(curve_.radius, feet),
             "Dc =" + chord_degree_text(curve_.radius, feet), " T = " + length(arc.tangent),
             " R = " + length(curve_.radius), " L = " + length(arc.length), " C = " + length(arc.chord),
             " E = " + length(arc.external), " M = " + length(arc.ordinate)});
    }

    void set_coordinates() {
        const bool spiral_in = curve_.in.exists();
        const bool spiral_out = curve_.out.exists();
        set(arc_line, coordinates_column.start,
            {spiral_in ? located("TS ", element_.TS.point) : "", located(spiral_in ? "SC " : "PC ", element_.SC.point),
             located("PI ", element_.PI.point), located(spiral_out ? "CS " : "PT ", element_.CS.point),
             spiral_out ? located("ST ", element_.ST.point) : "", located("CC ", element_.centre)});
    }

    void set_spiral(const Column& column, const Spiral& spiral) {
        // The blank widens a length of 9 to the 10 characters of an angle, so that both end in the
        // same place. Without a spiral the labels are still printed, with nothing after them.
        const auto value = [&](double number) { return spiral.exists() ? " " + length(number) : ""; };
        set(spiral_line, column.start,
            {"Is =" + (spiral.exists() ? FNDMS(to_degrees(spiral.angle)) : ""), " L =" + value(spiral.length),
             " X =" + value(spiral.along), " Y =" + value(spiral.offset), " P =" + value(spiral.shift),
             " K =" + value(spiral.abscissa), "LT =" + value(spiral.long_tangent), "ST =" + value(spiral.short_tangent),
             " T =" + value(spiral.tangent)});
    }

    void set_stations() {
        const bool spiral_in = curve_.in.exists();
        const bool spiral_out = curve_.out.exists();
        set(spiral_line, stations_column.start,
            {spiral_in ? ahead("TS ", element_.TS.station) : "", ahead(spiral_in ? "SC " : "PC ", element_.SC.station),
             ahead("PI ", element_.PI.station), back(spiral_out ? "CS " : "PT ", element_.CS.station),
             spiral_out ? back("ST ", element_.ST.station) : ""});
    }

    void set_transition(const Column& column, const SUPREC& transition) {
        set(arc_line, column.start,
            {"S =" + length(transition.S), "X =" + length(transition.X), "Y =" + length(transition.Y),
             "TR=" + percent(transition.TR)});
    }

    // The block keeps references, so everything it is built from must outlive it.
    const Printout& out_;
    const Equations& equations_;
    const AlignmentElement& element_;
    const HorizontalCurve& curve_;
};

}  // namespace

std::vector<std::string> curve_block(const Printout& out, const Equations& equations, int number,
                                     const AlignmentElement& element, const Superelevation& superelevation) {
    const std::string heading = masked(R"( _# ##     I = \        \ \\)", number, FNDMS(to_degrees(element.deflection)),
                                       element.turn == Turn::left ? "L" : "R");
    if (!element.curve.exists()) return {"PI" + heading, ""};
    CurveBlock block(out, equations, element);
    block.lines.front() = "CURVE" + heading;
    block.set_curve();
    // An MSE of 0 stands for no superelevation; the right part of the block is then left empty.
    if (superelevation.MSE != 0) block.set_superelevation(superelevation);
    return block.lines;
}

}  // namespace vorentis::klhcop
