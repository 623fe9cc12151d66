#pragma once

#include "programs/klfdat/editor_screen.h"

namespace vorentis::klfdat {

/// The shots that a pin makes, the pinned one last.
struct Pin {
    enum class Place { instead_of_shot, before_first, after_last };

    Shots shots;
    Place place = Place::instead_of_shot;
};

/// Asks for a surface, and how to pin the shot in hand (or else the current shot) to it. Nothing when that cannot
/// be done.
std::optional<Pin> PINSHOT(Frame& frame, EditorScreen& screen, const Project& project, const OpenSection& section);

}  // namespace vorentis::klfdat
