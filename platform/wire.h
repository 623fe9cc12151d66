#pragma once

// What passes between a program and its console, besides the shared block.

#include "platform/shared_block.h"

namespace vorentis::wire {

/// A program inherits the shared block and a packet socket under these numbers, and knows so from the variable.
constexpr int block_descriptor = 3;
constexpr int socket_descriptor = 4;
constexpr const char* console_variable = "VORENTIS_CONSOLE";

/// Each request but a tone is answered with one `int`. The console hangs up by closing its end.
struct Request {
    enum class Kind { wait_for_key, look_for_key, wait_for_answer, pause, tone, open_shell };

    Kind kind = Kind::wait_for_key;
    int milliseconds = 0;
    int hertz = 0;
    /// The key that a wait for an answer is for.
    int key = 0;
    FixedText<4096> directory;
};

constexpr int no_key = -1;

}  // namespace vorentis::wire
