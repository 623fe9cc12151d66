#pragma once

#include "platform/machine.h"

namespace vorentis::console {

/// One way of showing the screen and feeding the keys. It ends the run by throwing `HangUp` or `Failure`.
class FrontEnd : public ConsoleLink {
public:
    /// Called every frame's time while the program is at work, to show its progress and collect keys.
    virtual void keep_up() {}
    /// Called when the last program has ended normally.
    virtual void finish() {}
};

}  // namespace vorentis::console
