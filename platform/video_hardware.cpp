/*
 * Answers BIOS and port requests from the screen memory and one stored register. Modes are
 * translated through `bios_modes` in both directions, and `ega_switches` decides whether the EGA
 * modes can be set.
 */
#include "platform/video_hardware.h"

#include <algorithm>

namespace vorentis {
namespace {

struct BiosMode {
    int number;
    VideoMode mode;
    bool needs_ega;
};

constexpr std::array<BiosMode, 4> bios_modes{{{3, VideoMode::text, false},
                                              {6, VideoMode::cga, false},
                                              {0x0E, VideoMode::ega_low, true},
                                              {0x10, VideoMode::ega, true}}};
constexpr int enhanced_display_switches = 9;
constexpr std::uint8_t empty_bus = 0xFF;

}  // namespace

std::optional<int> OwnAdapter::ega_switches() {
    return memory_.adapter == Adapter::cga ? std::nullopt : std::optional(enhanced_display_switches);
}

// The result of the search is used unchecked, so the table must list every mode that the memory
// can hold.
int OwnAdapter::video_mode() { return std::ranges::find(bios_modes, memory_.mode, &BiosMode::mode)->number; }

void OwnAdapter::set_video_mode(int mode) {
    const auto* wanted = std::ranges::find(bios_modes, mode, &BiosMode::number);
    if (wanted != bios_modes.end() && (!wanted->needs_ega || ega_switches())) Screen(memory_).set_mode(wanted->mode);
}

std::uint8_t OwnAdapter::read_port(int port) {
    // Only port 0x3D5 gives back what was written. Other ports read as 0xFF and ignore writes, so
    // a probe of the monochrome controller finds nothing.
    return port == colour_controller + 1 ? controller_register_ : empty_bus;
}

void OwnAdapter::write_port(int port, std::uint8_t value) {
    if (port == colour_controller + 1) controller_register_ = value;
}

}  // namespace vorentis
