#pragma once

#include <array>
#include <atomic>
#include <string_view>

#include "platform/comvar.h"
#include "platform/drives.h"
#include "platform/screen.h"

namespace vorentis {

/// A text of limited length that can lie in shared memory.
template <std::size_t capacity>
class FixedText {
public:
    /// A longer text is cut.
    void set(std::string_view text) { length_ = text.copy(characters_.data(), capacity); }
    std::string_view get() const { return {characters_.data(), length_}; }

private:
    std::array<char, capacity> characters_{};
    std::size_t length_ = 0;
};

struct LockFlags {
    bool caps_lock = false;
    bool num_lock = false;
};

/// The memory that the console shares with every program of a run. It outlasts a chain.
struct SharedBlock {
    ScreenMemory screen;
    LockFlags locks;
    CurrentDirectories directories;
    FixedText<4096> root;

    /// Set by the console while a look at the keyboard has something to find, so that a long run's looks are free.
    std::atomic<bool> attention = false;

    /// Who reports the running program if it dies of a signal, and under which program number.
    FixedText<128> error_program;
    int program_number = 0;
    /// Why the run failed: the console's line on standard error.
    FixedText<512> failure;

    COMVAR load_state() const;
    void store_state(const COMVAR& state);

private:
    FixedText<8192> state_;
};

}  // namespace vorentis
