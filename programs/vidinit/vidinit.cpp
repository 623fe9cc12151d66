/*
 * Sets a mode on each of two different adapters, then leaves the colour side in text mode.
 * PICKDISP must run first, since its last step selects the monochrome adapter.
 */
#include "programs/vidinit/vidinit.h"

#include <initializer_list>

#include "programs/vidinit/identify.h"

namespace vorentis {
namespace vidinit {
namespace {

constexpr int colour_text = 3;
constexpr int monochrome_text = 7;

/// Sets a video mode on the colour adapter or on the monochrome one.
void SETVMODE(VideoHardware& hardware, bool colour, int mode) {
    // The BIOS picks the adapter by bits 4 and 5 of the equipment word, so they must be set before
    // the mode.
    hardware.equipment = (hardware.equipment & ~0x30U) | (colour ? 0x20U : 0x30U);
    hardware.set_video_mode(mode);
}

// The order of the list decides, not that of the slots.
Subsystem first_fitted(const Slots& slots, std::initializer_list<Subsystem> by_preference) {
    for (const Subsystem subsystem : by_preference) {
        if (slots[0].subsystem == subsystem || slots[1].subsystem == subsystem) return subsystem;
    }
    return Subsystem::none;
}

/// With two different adapters, initialises both.
void PICKDISP(VideoHardware& hardware) {
    using enum Subsystem;
    const Slots slots = VIDEOID(hardware);
    const Subsystem primary =
        first_fitted(slots, {mda, hercules, hercules_plus, hercules_in_colour, cga, ega, mcga, vga});
    const Subsystem colour = first_fitted(slots, {vga, mcga, ega, cga, hercules_in_colour});
    // A VGA alone is both primary and colour, so nothing is done; with an MDA beside it the
    // primary is the MDA, and both get a mode.
    if (colour == none || colour == primary) return;
    SETVMODE(hardware, true, colour == ega ? 0x10 : colour == vga ? 0x12 : 4);
    SETVMODE(hardware, false, monochrome_text);
}

}  // namespace
}  // namespace vidinit

void VIDINIT(VideoHardware& hardware) {
    vidinit::PICKDISP(hardware);
    vidinit::SETVMODE(hardware, true, vidinit::colour_text);
}

}  // namespace vorentis
