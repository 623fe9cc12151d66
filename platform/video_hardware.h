#pragma once

#include <cstdint>
#include <optional>

#include "platform/screen.h"

namespace vorentis {

/// The video BIOS and the CRT controllers' ports, as far as it takes to tell which display adapters are fitted.
class VideoHardware {
public:
    struct DisplayCombination {
        int active, inactive;
    };

    static constexpr int colour_controller = 0x3D4;
    static constexpr int monochrome_controller = 0x3B4;
    static constexpr int monochrome_status = 0x3BA;

    virtual ~VideoHardware() = default;

    /// Only a PS/2 video BIOS answers this.
    virtual std::optional<DisplayCombination> display_combination() = 0;
    /// The switch settings; only an EGA BIOS answers this.
    virtual std::optional<int> ega_switches() = 0;
    virtual int video_mode() = 0;
    virtual void set_video_mode(int mode) = 0;
    virtual std::uint8_t read_port(int port) = 0;
    virtual void write_port(int port, std::uint8_t value) = 0;

    /// The BIOS's word of installed equipment, whose bits 5 and 4 say which adapter a mode is set on.
    unsigned equipment = 0x20;
};

/// The machine's one adapter, on a colour display.
class OwnAdapter : public VideoHardware {
public:
    explicit OwnAdapter(ScreenMemory& memory) : memory_(memory) {}

    std::optional<DisplayCombination> display_combination() override { return std::nullopt; }
    std::optional<int> ega_switches() override;
    int video_mode() override;
    /// A mode that the adapter lacks is ignored, as the BIOS does.
    void set_video_mode(int mode) override;
    std::uint8_t read_port(int port) override;
    void write_port(int port, std::uint8_t value) override;

private:
    ScreenMemory& memory_;
    std::uint8_t controller_register_ = 0;
};

}  // namespace vorentis
