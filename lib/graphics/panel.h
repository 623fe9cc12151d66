#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// A double-line box for a dialogue, for as long as the object lives. On the text screen what it covered comes back
/// by itself; over a picture the caller draws that again.
class Panel {
public:
    Panel(Frame& frame, TextBox box);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();

private:
    Screen& screen_;
    WINBUF covered_;
};

}  // namespace vorentis
