#pragma once

#include <string>
#include <vector>

#include "lib/alignment/equations.h"
#include "lib/print/report.h"

namespace vorentis::klhcop {

/// The masks that depend on the units. Each is as wide in feet as in metres.
struct UnitMasks {
    std::string coordinate;
    std::string distance;
    std::string offset;
    std::string percent;
    std::string buffer;
};

/// One run of the printer, which all the marked listings share.
class Printout {
public:
    /// Leaves the program when the printer is not ready.
    explicit Printout(Frame& frame);

    const COMVAR& state;
    const DataFiles& files;
    const UnitMasks masks;
    const Equations survey_equations;
    const Equations design_equations;
    Report report;

    /// Starts a listing whose column heads stand on every page; the preamble stands above them on the first.
    void begin(const std::string& title, const std::vector<std::string>& heads,
               const std::vector<std::string>& preamble = {});
    /// Column heads over their rule.
    void print_heads(const std::vector<std::string>& heads);
    /// Prints lines that stay together on a page; but if F1 was pressed, leaves the program instead.
    void print_group(const std::vector<std::string>& lines);

    /// A running station as it is printed.
    std::string station(const Equations& equations, double running, AtEquation tie = AtEquation::ahead) const;
    std::string length(double value) const { return masked(state.LENFMT, value); }

private:
    Frame& frame_;
};

}  // namespace vorentis::klhcop
