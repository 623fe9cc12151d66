#pragma once

// The profile view of the profile and ditch editors.

#include <vector>

#include "lib/alignment/equations.h"
#include "lib/design/element_files.h"
#include "lib/graphics/view.h"

namespace vorentis {

/// What the design is laid over: the stationing, and the ground along the centre line.
struct ProfileSite {
    Equations equations;
    std::vector<ProfilePoint> ground;
};

/// Without a project file there is no ground. Leaves through `PHANTWARN` when an equation lacks its sections.
ProfileSite read_profile_site(Frame& frame, double TOL);

struct ProfilePicture {
    const ProfileSite& site;
    GradeLine grade_line;
    /// The grade line is what is being edited: its VPIs, curve ends and tangents are marked.
    bool marks_vpis = false;
    std::vector<DPIREC> ditch;
    /// Not drawn, but kept in the full view, so that both sides are seen at one scale.
    std::vector<DPIREC> other_ditch;
};

/// The full view, which shows everything and never fewer than 50 units of height.
WorldWindow profile_window(const ProfilePicture& picture);

/// Shows the profile and lets the user pan and zoom until "E". A view that the user has moved stays as it is from
/// one visit to the next; the full view follows the data.
void PROFPLOT(Frame& frame, View& view, const ProfilePicture& picture);

}  // namespace vorentis
