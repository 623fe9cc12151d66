/*
 * Queues square waves on an SDL device that a tone opens when needed and rest() closes once the
 * queue is empty. A failed opening sets mute_, and no later tone tries again.
 */
#include "console/window/speaker.h"

#include <vector>

namespace vorentis::console {
namespace {

constexpr int samples_per_second = 22050;
constexpr Sint8 loudness = 16;

}  // namespace

bool Speaker::open() {
    if (device_ != 0 || mute_) return !mute_;
    const SDL_AudioSpec wanted{.freq = samples_per_second, .format = AUDIO_S8, .channels = 1, .samples = 512};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    mute_ = device_ == 0;
    if (!mute_) SDL_PauseAudioDevice(device_, 0);
    return !mute_;
}

void Speaker::play(int hertz, std::chrono::milliseconds time) {
    // At one byte a sample, this backlog is half a second.
    if (!open() || SDL_GetQueuedAudioSize(device_) > samples_per_second / 2) return;
    std::vector<Sint8> wave(samples_per_second * time.count() / 1000);
    for (std::size_t sample = 0; sample < wave.size(); ++sample) {
        // Half periods are counted: at 441 Hz, samples 0 to 24 are high and 25 to 49 low.
        wave[sample] = 2 * sample * hertz / samples_per_second % 2 == 0 ? loudness : -loudness;
    }
    SDL_QueueAudio(device_, wave.data(), wave.size());
}

void Speaker::rest() {
    if (device_ == 0 || SDL_GetQueuedAudioSize(device_) > 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace vorentis::console
