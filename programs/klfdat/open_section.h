#pragma once

#include <optional>
#include <vector>

#include "lib/project/project.h"
#include "programs/klfdat/shots.h"

namespace vorentis::klfdat {

/// A shot while it is being typed. It joins the others only once it has been accepted.
struct ShotInHand {
    Shot shot;
    bool has_offset = false;
    bool has_elevation = false;
};

/// The section in the editor, and its working surface.
struct OpenSection {
    int index = 0;
    bool is_new = false;  ///< not in the list until its ground is stored
    std::optional<double> station;
    SectionKind kind = SectionKind::regular;

    int surface = ground_surface;
    Shots shots;
    /// The shot under the cursor; the count of shots while a new one is in hand.
    int current = 0;
    std::optional<ShotInHand> in_hand;

    /// The points of the other surfaces, from surface 1; the place of the working surface is empty.
    std::vector<Polyline> others;

    int count() const { return static_cast<int>(shots.size()); }
    /// Empty while the ground is the working surface.
    const Polyline& ground() const { return others.front(); }

    /// Replaces the shots, and puts the cursor on the one that is nearest to a point.
    void replace_shots(Shots new_shots, SectionPoint cursor) {
        shots = std::move(new_shots);
        current = nearest_shot(shots, cursor);
    }
};

}  // namespace vorentis::klfdat
