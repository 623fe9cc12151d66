#pragma once

// The three surface libraries while they are edited, and the rules for their names.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/project/project.h"

namespace vorentis::kllayr {

struct LibraryEntry {
    SURFROW surface;
    int old_number = 0;  ///< its number within the class when the project was read; 0 = added since
};

using Library = std::vector<LibraryEntry>;

class Libraries {
public:
    explicit Libraries(const Project& project);

    Library& operator[](SurfaceClass kind) { return libraries_[static_cast<int>(kind)]; }
    const Library& operator[](SurfaceClass kind) const { return libraries_[static_cast<int>(kind)]; }

    /// Whether surfaces of the class were added or deleted. New names and fields do not count.
    bool changed(SurfaceClass kind) const;
    bool any_changed() const;

    /// For each surface in global order, its global number in the old project; 0 for a new one.
    std::vector<int> old_surfaces(const Project& old) const;
    /// A section set with these surfaces. Those that stay keep their records and their free lists.
    Project applied_to(const Project& old) const;

private:
    std::array<Library, 3> libraries_;
    std::array<int, 3> old_counts_;
};

/// Why something is refused, and the column of the command line at which that is said.
struct Refusal {
    int column;
    std::string_view text;
};

/// Checks the name of the design surface at an index from 0: UNDERCUT and OVERBREAK must come last, in that order.
std::optional<Refusal> check_design_name(const Library& design, std::size_t index, const SURFROW& named);

}  // namespace vorentis::kllayr
