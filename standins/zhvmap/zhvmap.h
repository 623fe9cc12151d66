#pragma once

// Stands in for the contouring package: turns surveyed points into the ".C1" map that KLSECT reads.

#include <stdexcept>
#include <string>
#include <vector>

namespace vorentis::zhvmap {

/// Why the points make no map.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ContourMap {
    std::string contents;  ///< of the ".C1" file
    std::string summary;   ///< for the user: what it holds, and how finely
};

/// Triangulates lines of "easting northing elevation", or throws a `Refusal`.
ContourMap make_map(const std::string& points_text);

/// `zhvmap POINTS MAP`, with host paths. Returns the exit status.
int run_command(const std::vector<std::string>& arguments);

}  // namespace vorentis::zhvmap
