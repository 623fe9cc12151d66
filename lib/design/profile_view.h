#pragma once

// The profile view of the profile and ditch editors.

#include <vector>

#include "lib/alignment/equations.h"
#include "lib/design/element_files.h"
#include "lib/graphics/view.h"
#include "lib/templates/template.h"

namespace vorentis {

/// What the design is laid over: the stationing, and the ground along the centre line.
struct ProfileSite {
    Equations equations;
    std::vector<ProfilePoint> ground;
};

/// Without a project file there is no ground. Leaves through `PHANTWARN` when an equation lacks its sections.
ProfileSite read_profile_site(Frame& frame, double TOL);

/// Which editor shows the profile. The design profile editor marks the VPIs, curve ends and tangents; the ditch
/// editor draws one side's ditch.
enum class ProfileEditor { design_profile, ditches };

struct ProfilePicture {
    const ProfileSite& site;
    GradeLine grade_line;
    ProfileEditor editor = ProfileEditor::design_profile;
    /// Both sides count for the full view, so that they are seen at one scale; only the current one is drawn.
    PerSide<std::vector<DPIREC>> ditches{};
    Side drawn_ditch = Side::left;
};

/// The stations and elevations that the full view holds, gathered in the order in which each editor takes in its
/// data. The first VPI, or the ditch editor's first controlled DPI, that starts the elevations counts as a band of
/// 10 either way. Of the ground, the VPIs and each side's DPIs only the first and the last count across, and in the
/// ditch editor an empty side or an uncontrolled DPI at either end counts as station 0.
WorldWindow profile_ranges(const ProfilePicture& picture);

/// The full view: the ranges with a margin all round, a height of less than 50 widened to 100 about its middle.
WorldWindow profile_window(const ProfilePicture& picture);

/// Shows the profile and lets the user pan and zoom until "E". A view that the user has moved stays as it is from
/// one visit to the next; the full view follows the data.
void PROFPLOT(Frame& frame, View& view, const ProfilePicture& picture);

}  // namespace vorentis
