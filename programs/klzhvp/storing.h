#pragma once

#include <string>
#include <vector>

#include "lib/frame/frame.h"
#include "programs/klzhvp/job.h"

namespace vorentis::klzhvp {

/// A station for which the engine was given a line.
struct Cut {
    int index;
    SectionLine line;
};

/// What the engine has left: a section for each cut, in their order.
struct EngineOutput {
    std::string path;
    std::vector<Cut> cuts;
    int most_points;
};

/// Puts the engine's sections into the project, all in one step, and deletes its output file. Chains KLCOOR or
/// KLROFW when the new sections leave work for one of them.
void store_sections(Frame& frame, Job job, const EngineOutput& output);

/// Writes a highlighted heading in the middle of row 19.
void announce(Frame& frame, const std::string& heading);

}  // namespace vorentis::klzhvp
