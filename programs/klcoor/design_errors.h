#pragma once

#include <bitset>
#include <string>

#include "lib/templates/template.h"

namespace vorentis::klcoor {

/// The ways in which a side of a section can fail, numbered as the error list shows them.
enum class DesignError {
    no_catch_point = 1,
    ditch_too_shallow,
    ditch_profiling_impossible,
    right_of_way_exceeded,
    superelevation_impossible,
};

/// The error marks of one station.
class DESERRS {
public:
    void mark(DesignError error, Side side) { marks_.set(2 * (static_cast<int>(error) - 1) + static_cast<int>(side)); }
    /// Takes over the marks of another.
    void add(const DESERRS& other) { marks_ |= other.marks_; }
    bool any() const { return marks_.any(); }
    /// Ten characters, "X" or blank: left and right for each kind in turn.
    std::string text() const;

private:
    std::bitset<10> marks_;
};

/// The error list: a line for each station that failed in the last design run.
inline constexpr const char* KLNES = "NES";

/// A station's line of the error list, without its line end.
std::string NESLINE(const std::string& STAFMT, double station, const DESERRS& errors);

}  // namespace vorentis::klcoor
