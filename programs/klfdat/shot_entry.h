#pragma once

#include "programs/klfdat/editor_screen.h"
#include "programs/klfdat/layer_shaping.h"
#include "programs/klfdat/pin_dialogue.h"

namespace vorentis::klfdat {

/// Typing and pinning the shots of the working surface.
class ShotEntry {
public:
    ShotEntry(Frame& frame, const FieldBook& book, OpenSection& section, EditorScreen& screen);

    /// Asks for the instrument height of a new section's first shot; 0 for none.
    double ask_first_height();
    /// Asks for new shots until the user ends the entry or the surface holds MNOP shots. Each starts with the
    /// instrument height of the one before.
    void add_shots(double instrument_height);
    void edit_current();
    void pin_current();

private:
    enum class Outcome { accepted, ended, ask_again };

    /// False when the entry was ended without a shot.
    bool enter(ShotInHand& hand);
    bool ask_offset(ShotInHand& hand);
    Outcome ask_level(ShotInHand& hand);
    void ask_height(Shot& shot);
    double elevation_for(const Shot& shot, double typed) const;
    bool passes_check(const Shot& shot);
    /// False, after the message, when the surface would have more than MNOP points.
    bool accept(const Pin& pin);
    Neighbours neighbours() const;

    Frame& frame_;
    const FieldBook& book_;
    OpenSection& section_;
    EditorScreen& screen_;
};

}  // namespace vorentis::klfdat
