#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace vorentis::console {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// The colour that an attribute shows through the present palette.
Rgb shown_colour(const ScreenMemory& screen, int attribute);

struct CellColours {
    Rgb foreground = 0;
    Rgb background = 0;
    bool blinks = false;
    bool operator==(const CellColours&) const = default;
};

CellColours colours_of(const ScreenMemory& screen, Cell cell);

/// The screen as the monitor shows it, 640 pixels wide. The 200-line modes have each line twice.
struct Picture {
    int height = 0;
    std::vector<Rgb> pixels;
};

/// Turns screen memory into pictures, with glyphs from the installed Terminus font.
class Renderer {
public:
    Renderer();

    /// With `lit` false, blinking characters are in their dark phase.
    Picture render(const ScreenMemory& screen, bool lit = true) const;

private:
    using Font = std::array<std::array<std::uint8_t, 16>, 256>;

    static Font load_font(int height);

    Font font_14_;
    Font font_16_;
};

std::string as_bmp(const Picture& picture);

}  // namespace vorentis::console
