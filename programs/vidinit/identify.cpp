/*
 * Finds up to two display adapters and puts the active one first. VIDEOID asks the BIOS for its
 * display combination, then for the EGA switches, and probes the controller ports only for what
 * those answers leave open. Finds go through `enter` into the first empty slot, so the order of
 * the steps decides the order of the slots until put_active_first corrects it.
 */
#include "programs/vidinit/identify.h"

#include <algorithm>

namespace vorentis::vidinit {
namespace {

// An unlisted code, 0 among them, gives an empty slot, which `enter` may fill later.
Slot from_combination_code(int code) {
    switch (code) {
    case 1: return {Subsystem::mda, Display::monochrome};
    case 2: return {Subsystem::cga, Display::colour};
    case 4: return {Subsystem::ega, Display::enhanced_colour};
    case 5: return {Subsystem::ega, Display::monochrome};
    case 7: return {Subsystem::vga, Display::analog_monochrome};
    case 8: return {Subsystem::vga, Display::analog_colour};
    case 10: return {Subsystem::mcga, Display::enhanced_colour};
    case 11: return {Subsystem::mcga, Display::analog_monochrome};
    case 12: return {Subsystem::mcga, Display::analog_colour};
    default: return {};
    }
}

// Neighbouring settings share a display, and the pattern repeats after six: 3 gives 3 / 2 = 1,
// enhanced colour, and 9 gives 4 % 3 = 1, the same.
Display from_ega_switches(int switches) {
    constexpr std::array displays{Display::colour, Display::enhanced_colour, Display::monochrome};
    return displays[switches / 2 % 3];
}

// With both slots taken, a further find is dropped.
void enter(Slots& slots, Slot found) {
    auto* empty = std::ranges::find(slots, Slot{});
    if (empty != slots.end()) *empty = found;
}

/// A controller is there when its cursor register holds what was written to it.
bool controller_answers(VideoHardware& hardware, int port) {
    constexpr std::uint8_t cursor_low = 0x0F;
    constexpr std::uint8_t probe = 0x66;
    hardware.write_port(port, cursor_low);
    const std::uint8_t before = hardware.read_port(port + 1);
    hardware.write_port(port + 1, probe);
    const bool answers = hardware.read_port(port + 1) == probe;
    // The old value goes back, so that the probe does not move the cursor.
    hardware.write_port(port + 1, before);
    return answers;
}

/// Only a Hercules card shows its vertical retrace in bit 7 of the status port.
Slot identify_monochrome(VideoHardware& hardware) {
    const auto status = [&] { return hardware.read_port(VideoHardware::monochrome_status); };
    const int retrace = status() & 0x80;
    // Waits for bit 7 to differ from its first reading. If it holds still for all 32768 readings,
    // the card is taken for an MDA.
    for (int reading = 0; reading < 32768; ++reading) {
        if ((status() & 0x80) == retrace) continue;
        // Bits 4 to 6 give the model, with bit 7 masked off: 0x90 >> 4 is 9, and 9 & 7 is 1, a
        // Hercules Plus.
        const int model = status() >> 4 & 7;
        if (model > 1) return {Subsystem::hercules_in_colour, Display::enhanced_colour};
        return {model == 0 ? Subsystem::hercules : Subsystem::hercules_plus, Display::monochrome};
    }
    return {Subsystem::mda, Display::monochrome};
}

void put_active_first(VideoHardware& hardware, Slots& slots) {
    const auto named_by_bios = [](Slot slot) {
        return slot.subsystem == Subsystem::mcga || slot.subsystem == Subsystem::vga;
    };
    // A single adapter needs no sorting. MCGA and VGA come only from the display combination,
    // which already names the active one first.
    if (slots[1] == Slot{} || std::ranges::any_of(slots, named_by_bios)) return;
    // Modes 7 and 15 both pass this test. In mode 7 with a CGA in the first slot and an MDA in the
    // second, the two are swapped.
    const bool monochrome_mode = (hardware.video_mode() & 7) == 7;
    if (monochrome_mode != (slots[0].display == Display::monochrome)) std::swap(slots[0], slots[1]);
}

}  // namespace

Slots VIDEOID(VideoHardware& hardware) {
    Slots slots;
    bool test_colour = true;
    bool test_monochrome = true;
    if (const auto combination = hardware.display_combination()) {
        slots = {from_combination_code(combination->active), from_combination_code(combination->inactive)};
        // The BIOS cannot tell an MDA from a Hercules card.
        auto* plain = std::ranges::find(slots, Subsystem::mda, &Slot::subsystem);
        test_colour = false;
        test_monochrome = plain != slots.end();
        // Emptied so that the monochrome probe can enter the card again, as MDA or Hercules.
        if (test_monochrome) *plain = {};
    } else if (const auto switches = hardware.ega_switches()) {
        enter(slots, {Subsystem::ega, from_ega_switches(*switches)});
        // The EGA occupies one side, colour or monochrome, so a second card can only be on the
        // other.
        test_colour = slots[0].display == Display::monochrome;
        test_monochrome = !test_colour;
    }
    if (test_colour && controller_answers(hardware, VideoHardware::colour_controller)) {
        enter(slots, {Subsystem::cga, Display::colour});
    }
    if (test_monochrome && controller_answers(hardware, VideoHardware::monochrome_controller)) {
        enter(slots, identify_monochrome(hardware));
    }
    put_active_first(hardware, slots);
    return slots;
}

}  // namespace vorentis::vidinit
