#pragma once

#include <array>

#include "platform/video_hardware.h"

namespace vorentis::vidinit {

enum class Subsystem { none, mda, cga, ega, mcga, vga, hercules = 128, hercules_plus, hercules_in_colour };
enum class Display { none, monochrome, colour, enhanced_colour, analog_monochrome, analog_colour };

struct Slot {
    Subsystem subsystem = Subsystem::none;
    Display display = Display::none;
    bool operator==(const Slot&) const = default;
};

/// The active adapter, then the other one.
using Slots = std::array<Slot, 2>;

/// Finds out which adapters and displays are fitted.
Slots VIDEOID(VideoHardware& hardware);

}  // namespace vorentis::vidinit
