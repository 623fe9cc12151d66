/*
 * Puts VIDEOID and VIDINIT in front of simulated video hardware and checks which adapters are
 * recognised and which modes are set. AnyPair answers from a Fitted record and notes each mode
 * together with the equipment word in force at that moment, so the table test can compare the
 * whole sequence. The last test uses OwnAdapter on a ScreenMemory and checks that its mode goes
 * back to text.
 */
#include "programs/vidinit/vidinit.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "programs/vidinit/identify.h"

namespace vorentis::vidinit {
namespace {

struct Fitted {
    std::optional<VideoHardware::DisplayCombination> combination;
    std::optional<int> switches;
    bool colour_card = false;
    bool monochrome_card = false;
    std::optional<int> hercules_model;
    int mode = 3;
};

class AnyPair : public VideoHardware {
public:
    explicit AnyPair(const Fitted& fitted) : fitted_(fitted) {
        // A port entered here remembers what is written to it, while others drop writes and read
        // as 0xFF, so a value written and read back shows whether a card is there.
        if (fitted.colour_card) registers_[0x3D5] = 0;
        if (fitted.monochrome_card) registers_[0x3B5] = 0;
    }

    std::optional<DisplayCombination> display_combination() override { return fitted_.combination; }
    std::optional<int> ega_switches() override { return fitted_.switches; }
    int video_mode() override { return fitted_.mode; }
    void set_video_mode(int mode) override { modes_set.emplace_back(equipment, mode); }

    std::uint8_t read_port(int port) override {
        // Bit 7 changes over about every 100 readings, as the sync signal of a running Hercules
        // card does, and the model sits from bit 4 up: model 5 gives 0x50 for 99 readings, then
        // 0xD0.
        if (port == 0x3BA && fitted_.hercules_model) return *fitted_.hercules_model << 4 | (++readings_ / 100 % 2) << 7;
        return registers_.contains(port) ? registers_[port] : 0xFF;
    }
    void write_port(int port, std::uint8_t value) override {
        if (registers_.contains(port)) registers_[port] = value;
    }

    std::vector<std::pair<unsigned, int>> modes_set;

private:
    Fitted fitted_;
    std::map<int, std::uint8_t> registers_;
    int readings_ = 0;
};

TEST(VIDINIT, IdentifiesAndInitialisesEachPair) {
    struct Case {
        Fitted fitted;
        Subsystem active, other;
        std::optional<int> graphics_mode;
    };
    using enum Subsystem;
    for (const Case& machine : std::initializer_list<Case>{
             {{.combination = {{8, 0}}, .colour_card = true}, vga, none},
             {{.combination = {{8, 1}}, .monochrome_card = true, .hercules_model = 1}, vga, hercules_plus, 0x12},
             {{.colour_card = true, .monochrome_card = true, .mode = 7}, mda, cga, 4},
             {{.monochrome_card = true, .mode = 7}, mda, none},
             {{.monochrome_card = true, .hercules_model = 5}, hercules_in_colour, none},
             {{.switches = 9, .colour_card = true, .monochrome_card = true, .hercules_model = 0}, ega, hercules, 0x10},
             {{.switches = 11, .colour_card = true, .monochrome_card = true}, cga, ega, 0x10},
         }) {
        AnyPair hardware(machine.fitted);
        const Slots slots = VIDEOID(hardware);
        EXPECT_EQ(slots[0].subsystem, machine.active);
        EXPECT_EQ(slots[1].subsystem, machine.other);

        hardware.equipment = 0x4011;
        VIDINIT(hardware);
        // Bits 4 and 5 of the equipment word choose the display: 0x4011 becomes 0x4021 for colour
        // and 0x4031 for monochrome. With two cards both displays are set, and colour text comes
        // last.
        std::vector<std::pair<unsigned, int>> expected{{0x4021, 3}};
        if (machine.graphics_mode) expected = {{0x4021, *machine.graphics_mode}, {0x4031, 7}, {0x4021, 3}};
        EXPECT_EQ(hardware.modes_set, expected);
    }
}

TEST(VIDINIT, BringsTheMachinesOwnAdapterBackToText) {
    const auto memory = std::make_unique<ScreenMemory>(ScreenMemory{.adapter = Adapter::cga, .mode = VideoMode::cga});
    OwnAdapter adapter(*memory);
    EXPECT_EQ(VIDEOID(adapter), (Slots{{{Subsystem::cga, Display::colour}, {}}}));
    VIDINIT(adapter);
    EXPECT_EQ(memory->mode, VideoMode::text);
}

}  // namespace
}  // namespace vorentis::vidinit
