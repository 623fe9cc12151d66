#pragma once

#include <stdexcept>
#include <string>

namespace vorentis {

/// The error numbers that KLEROR shows and that a host program finds in the state file.
enum class Fault {
    illegal_function_call = 5,
    overflow = 6,
    out_of_memory = 7,
    out_of_range = 9,
    division_by_zero = 11,
    device_timeout = 24,
    device_fault = 25,
    out_of_paper = 27,
    field_overflow = 50,
    internal = 51,
    file_not_found = 53,
    device_io = 57,
    file_exists = 58,
    disk_full = 61,
    input_past_end = 62,
    bad_record_number = 63,
    bad_file_name = 64,
    too_many_files = 67,
    device_unavailable = 68,
    write_protected = 70,
    disk_not_ready = 71,
    media_error = 72,
    path_access = 75,
    path_not_found = 76,
    // The system's own: what a user can mend, told in the words of the editor where it is mended.
    left_line_has_too_many_points = 91,
    right_line_has_too_many_points = 92,
};

/// A numbered error, with the source line that raised it (`ERRLINE`).
class Error : public std::runtime_error {
public:
    explicit Error(Fault fault, int line = __builtin_LINE())
        : std::runtime_error("error " + std::to_string(static_cast<int>(fault)) + " at line " + std::to_string(line)),
          fault_(fault),
          line_(line) {}

    Fault fault() const { return fault_; }
    int number() const { return static_cast<int>(fault_); }
    int line() const { return line_; }

private:
    Fault fault_;
    int line_;
};

/// Raises an error at the caller's line unless the condition holds. The default suits a damaged file.
inline void require(bool condition, Fault fault = Fault::out_of_range, int line = __builtin_LINE()) {
    if (!condition) throw Error(fault, line);
}

/// The window was closed or the terminal hung up. It is not an `Error`, so that no retry loop can swallow it.
struct HangUp {};

}  // namespace vorentis
