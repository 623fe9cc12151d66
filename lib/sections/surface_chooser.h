#pragma once

// Choosing a section set, and surfaces from a list with one column for each class.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/frame/frame.h"
#include "lib/project/project.h"
#include "lib/sections/surface_columns.h"

namespace vorentis {

/// The line that a chooser shows on row 24.
struct ChooserPrompt {
    int column;
    std::string text;
};

/// Lets the user pick one surface of the set, under the title block. Nothing when "E" ends the choice.
std::optional<int> SURFPICK(Frame& frame, const Project& project, const ChooserPrompt& prompt);

/// The design surfaces 1 to `design_surfaces` and the actual surfaces, side by side or the one class alone.
std::vector<SurfaceColumn> design_and_actual_columns(const Project& project, int design_surfaces);
/// The original surfaces, headed "ORIGINAL MATERIALS".
std::vector<SurfaceColumn> material_column(const Project& project);

struct MarkingRules {
    ChooserPrompt prompt;
    /// Replaces the prompt for a while when Enter is pressed with nothing marked.
    std::string none_marked;
    /// Marking a surface clears the marks of every other group. Without it, all surfaces go together.
    std::function<int(int surface)> group_of;
};

/// Lets the user mark surfaces with the space bar. Returns at least one global number, in ascending order, or
/// nothing when "E" ends the choice.
std::optional<std::vector<int>> mark_surfaces(Frame& frame, const Project& project,
                                              const std::vector<SurfaceColumn>& columns, const MarkingRules& rules);

/// Lets the user pick the survey or the design set. Nothing for "E", or for the third line, "END " + `ending`.
std::optional<SectionSet> ALIGNPICK(Frame& frame, std::string_view ending);

}  // namespace vorentis
