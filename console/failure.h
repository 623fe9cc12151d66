#pragma once

#include <stdexcept>
#include <string>

namespace vorentis::console {

/// The exit statuses of `vorentis`.
enum class Status {
    normal = 0,
    expectation_failed = 1,
    failed = 2,  ///< a program could not start, or the run ended through KLEROR
    closed = 3,  ///< the window was closed, or the script ran out
    script_left_over = 4,
};

/// Ends the run with a status, and a text for standard error.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text, Status status = Status::failed)
        : std::runtime_error(text), status(status) {}

    Status status;
};

}  // namespace vorentis::console
