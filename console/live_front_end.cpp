/*
 * Queues keys for the programs and draws the screen around each wait. The attention flag in the
 * shared block says whether keys are queued, so it changes together with the queue.
 */
#include "console/live_front_end.h"

namespace vorentis::console {

void LiveFrontEnd::press(Key key) {
    keys_.push_back(key);
    block_.attention = true;
}

std::optional<Key> LiveFrontEnd::look_for_key() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    block_.attention = !keys_.empty();
    return key;
}

Key LiveFrontEnd::wait_for_key() {
    while (true) {
        // The queue comes first, so a key already there never waits for further input.
        if (const auto key = look_for_key()) return *key;
        draw();
        take_input(forever);
    }
}

void LiveFrontEnd::pause(std::chrono::milliseconds time) {
    using std::chrono::steady_clock;
    const auto end = steady_clock::now() + time;
    // Input may end a sleep early, so the rest is worked out anew. Rounding up turns 0.4 ms into
    // 1, where 0 would end the pause too soon.
    for (auto left = time; left.count() > 0; left = ceil<std::chrono::milliseconds>(end - steady_clock::now())) {
        draw();
        take_input(static_cast<int>(left.count()));
    }
}

void LiveFrontEnd::keep_up() {
    take_input(0);
    draw();
}

}  // namespace vorentis::console
