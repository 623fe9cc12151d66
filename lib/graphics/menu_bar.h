#pragma once

#include <string_view>

#include "lib/frame/frame.h"

namespace vorentis {

enum class BarWidth {
    framed,  ///< 68 columns from column 7: the gap in the editing frame
    full,    ///< 78 columns from column 2
};

/// Spreads a comma-separated list of commands over row 25. Each is chosen by its first letter ("EQUATIONS" by its
/// Q), which blinks on the text screen, has the key colour over graphics, and stands in parentheses on two colours.
void MENUBAR(Frame& frame, std::string_view commands, BarWidth width = BarWidth::framed);

}  // namespace vorentis
