#pragma once

#include "lib/graphics/canvas.h"

namespace vorentis {

/// A double-line box for a dialogue, for as long as the object lives. On the text screen what it covered comes back
/// by itself; over a picture the caller draws that again.
class Panel {
public:
    /// On the text screen.
    Panel(Frame& frame, TextBox box, int colour);
    /// Over the picture, which is wiped from `area`.
    Panel(Canvas& canvas, TextBox box, const ScreenArea& area);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();

private:
    Screen& screen_;
    WINBUF covered_;
};

}  // namespace vorentis
