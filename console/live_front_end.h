#pragma once

#include <deque>

#include "console/front_end.h"
#include "platform/shared_block.h"

namespace vorentis::console {

/// What the window and the terminal have in common: a person's keys queue up, and the screen is drawn whenever
/// the program stops to wait, and once a frame while it works.
class LiveFrontEnd : public FrontEnd {
public:
    Key wait_for_key() override;
    std::optional<Key> look_for_key() override;
    void pause(std::chrono::milliseconds time) override;
    void keep_up() override;

protected:
    static constexpr int forever = -1;

    explicit LiveFrontEnd(SharedBlock& block) : block_(block) {}

    /// Brings the display up to date with the screen memory.
    virtual void draw() = 0;
    /// Sleeps until something happens or the time is up, and passes keys to `press`. It may return early.
    virtual void take_input(int milliseconds) = 0;

    void press(Key key);

    SharedBlock& block_;

private:
    std::deque<Key> keys_;
};

}  // namespace vorentis::console
