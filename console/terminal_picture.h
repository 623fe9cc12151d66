#pragma once

#include <string>
#include <vector>

#include "console/picture.h"

namespace vorentis::console {

/// Keeps a terminal's 80 x 25 cells equal to the screen: text in Unicode and colour, graphics as braille dots.
class TerminalPicture {
public:
    /// What must be sent to the terminal to bring it up to date.
    std::string update(const ScreenMemory& screen);
    /// The terminal has lost its contents.
    void forget() { shown_.clear(); }

    struct Spot {
        char32_t character = 0;
        CellColours colours;
        bool operator==(const Spot&) const = default;
    };

private:
    std::vector<Spot> shown_;
};

}  // namespace vorentis::console
