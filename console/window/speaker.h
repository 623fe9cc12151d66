#pragma once

#include <SDL.h>

#include <chrono>

namespace vorentis::console {

/// Plays square-wave tones in the background. Without a sound device, or behind a backlog, they are dropped.
class Speaker {
public:
    void play(int hertz, std::chrono::milliseconds time);
    /// Lets go of the device once all is played, since an open one keeps the processor awake.
    void rest();
    bool resting() const { return device_ == 0; }

private:
    bool open();

    SDL_AudioDeviceID device_ = 0;
    bool mute_ = false;
};

}  // namespace vorentis::console
