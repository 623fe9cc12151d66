#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/drives.h"

namespace vorentis {

/// How a serial line is set up. Sending always waits for clear-to-send; the carrier is not checked.
struct SerialSettings {
    enum class Parity { none, even };

    int baud = 9600;
    Parity parity = Parity::none;
    int data_bits = 8;
    int stop_bits = 1;
    bool raises_request_to_send = true;
};

/// COM1 or COM2. Where the name in the root links to a terminal device, that is the line. Otherwise what is sent
/// is appended to the plain file of that name, or goes into the pipe that it is, and a stand-in plotter answers.
/// No call blocks for longer than it is told to, so that the caller can watch the keyboard.
class SerialPort {
public:
    enum class Kind { line, pipe, file };

    /// Error 68 when the port cannot be opened: a link to nothing, or a pipe that nobody reads.
    SerialPort(const Drives& drives, int number, const SerialSettings& settings);

    /// Sends as much as the line takes in the time, and returns how much that was. Error 57 when the line fails.
    std::size_t send(std::string_view bytes, std::chrono::milliseconds time);
    /// The next line received, less its line end; nothing if none is complete in the time. Error 57 as above.
    std::optional<std::string> read_line(std::chrono::milliseconds time);
    /// How many of the bytes sent have not left yet.
    int unsent() const;
    /// Drops what has not left yet, so that closing a stalled line does not wait for it.
    void discard_output();

private:
    bool ready_for(short event, std::chrono::milliseconds time) const;
    std::optional<std::string> take_line();

    Descriptor port_;
    Kind kind_;
    std::string received_;
    bool after_carriage_return_ = false;
};

}  // namespace vorentis
