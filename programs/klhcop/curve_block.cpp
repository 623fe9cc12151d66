#include "programs/klhcop/curve_block.h"

namespace vorentis::klhcop {
namespace {

/// The block is a page of 30 lines on which columns of values are set down side by side.
class CurveBlock {
public:
    CurveBlock(const Printout& out, const Equations& equations, const AlignmentElement& element)
        : out_(out), equations_(equations), element_(element), curve_(element.curve) {}

    std::vector<std::string> lines = std::vector<std::string>(30);

    void set_curve() {
        set(2, 10, {"CURVE DATA                                        COORDINATES & STATIONS"});
        set(3, 0, {std::string(report_width, '-')});
        set(5, 16, {"CIRCULAR                                   NORTHING        EASTING"});
        set_arc();
        set_coordinates();
        set(spiral_line - 2, 5, {"SPIRAL IN         SPIRAL OUT                                 STATION"});
        set_spiral(0, curve_.in);
        set_spiral(19, curve_.out);
        set_stations();
    }

    void set_superelevation(const Superelevation& superelevation) {
        set(2, 109, {"SUPERELEVATION"});
        set(5, 110, {"IN                OUT"});
        set_transition(102, superelevation.in);
        set_transition(120, superelevation.out);
        set(arc_line + 5, 110, {"MSE =" + percent(superelevation.MSE) + " %"});

        const TransitionStations in = transition_in(element_, superelevation);
        const TransitionStations out = transition_out(element_, superelevation);
        set(spiral_line - 2, 116, {"STATION"});
        set(spiral_line, 110,
            {ahead("BS ", in.start), ahead("PX ", in.PX), ahead("PY ", in.PY), ahead("MS ", in.MS),
             ahead("PI ", element_.PI.station), back("MS ", out.MS), back("PY ", out.PY), back("PX ", out.PX),
             back("ES ", out.start)});
    }

private:
    static constexpr int arc_line = 7;
    static constexpr int spiral_line = 19;

    /// Sets texts under one another, after so many columns; or further right, where a number has overflowed.
    void set(int line, int indent, const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            std::string& target = lines[line++];
            if (!text.empty()) target += blanks(indent - static_cast<int>(target.size())) + text;
        }
    }

    std::string length(double value) const { return out_.length(value); }
    std::string percent(double value) const { return masked(out_.masks.percent, value); }

    // A point at an equation has the station of the side on which the middle of its curve lies.
    std::string ahead(const char* label, double running) const { return label + out_.station(equations_, running); }
    std::string back(const char* label, double running) const {
        return label + out_.station(equations_, running, AtEquation::back);
    }

    std::string located(const char* label, PlanPoint point) const {
        return label + masked(out_.masks.coordinate + "  " + out_.masks.coordinate, point.north, point.east);
    }

    void set_arc() {
        const CircularArc& arc = curve_.arc;
        const bool feet = out_.state.in_feet();
        set(arc_line, 10,
            {"Ic =" + FNDMS(to_degrees(arc.angle)), "Da =" + arc_degree_text(curve_.radius, feet),
             "Dc =" + chord_degree_text(curve_.radius, feet), " T = " + length(arc.tangent),
             " R = " + length(curve_.radius), " L = " + length(arc.length), " C = " + length(arc.chord),
             " E = " + length(arc.external), " M = " + length(arc.ordinate)});
    }

    void set_coordinates() {
        const bool spiral_in = curve_.in.exists();
        const bool spiral_out = curve_.out.exists();
        set(arc_line, 51,
            {spiral_in ? located("TS ", element_.TS.point) : "", located(spiral_in ? "SC " : "PC ", element_.SC.point),
             located("PI ", element_.PI.point), located(spiral_out ? "CS " : "PT ", element_.CS.point),
             spiral_out ? located("ST ", element_.ST.point) : "", located("CC ", element_.centre)});
    }

    void set_spiral(int indent, const Spiral& spiral) {
        const auto value = [&](double number) { return spiral.exists() ? " " + length(number) : ""; };
        set(spiral_line, indent,
            {"Is =" + (spiral.exists() ? FNDMS(to_degrees(spiral.angle)) : ""), " L =" + value(spiral.length),
             " X =" + value(spiral.along), " Y =" + value(spiral.offset), " P =" + value(spiral.shift),
             " K =" + value(spiral.abscissa), "LT =" + value(spiral.long_tangent), "ST =" + value(spiral.short_tangent),
             " T =" + value(spiral.tangent)});
    }

    void set_stations() {
        const bool spiral_in = curve_.in.exists();
        const bool spiral_out = curve_.out.exists();
        set(spiral_line, 60,
            {spiral_in ? ahead("TS ", element_.TS.station) : "", ahead(spiral_in ? "SC " : "PC ", element_.SC.station),
             ahead("PI ", element_.PI.station), back(spiral_out ? "CS " : "PT ", element_.CS.station),
             spiral_out ? back("ST ", element_.ST.station) : ""});
    }

    void set_transition(int indent, const SUPREC& transition) {
        set(arc_line, indent,
            {"S =" + length(transition.S), "X =" + length(transition.X), "Y =" + length(transition.Y),
             "TR=" + percent(transition.TR)});
    }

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
    if (superelevation.MSE != 0) block.set_superelevation(superelevation);
    return block.lines;
}

}  // namespace vorentis::klhcop
