#pragma once

#include <initializer_list>
#include <random>

namespace vorentis::fuzz {

/// Chance that is the same for a seed everywhere, which the standard distributions are not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int below(std::size_t count) { return static_cast<int>(engine_() % count); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }

    auto one_of(const auto& choices) { return choices[below(std::size(choices))]; }
    template <class T>
    T one_of(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937 engine_;
};

}  // namespace vorentis::fuzz
