#pragma once

// Plotters on paper: each reads one language and notes what it would have drawn.

#include <map>
#include <string>
#include <vector>

#include "tests/support/drawings/dxf_reader.h"

namespace vorentis {

/// In inches from the plotter's own origin.
struct Paper {
    /// For each pen, the runs of at least two points that it drew without being lifted.
    std::map<int, std::vector<Spots>> lines;
    /// Where each text, less its blanks, starts.
    std::map<std::string, Spots> texts;
    /// The corners of each clip window.
    std::vector<Spots> windows;
};

Paper read_hpgl(const std::string& stream);
Paper read_dmpl(const std::string& stream);
Paper read_movecode(const std::string& stream);

}  // namespace vorentis
