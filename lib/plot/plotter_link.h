#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/frame/frame.h"
#include "platform/serial_port.h"

namespace vorentis {

/// Thrown when the user presses F1 during a plot.
struct PlotTerminated {};

/// Thrown when the line has failed under a plotter that has to be set up again. The port is closed.
struct LineBroken {};

/// What follows a failure of the open port.
enum class Recovery { repeat_transfer, restart_sheet };

/// The line to the plotter on `PLOTPORT`, with all the waiting that it takes. A port that fails is tried again and
/// a silent plotter is waited for until the patience runs out, and then it is a device error. F1 ends any wait.
class PlotterLink {
public:
    using Time = std::chrono::milliseconds;

    PlotterLink(Frame& frame, const SerialSettings& settings, Recovery recovery = Recovery::repeat_transfer)
        : frame_(frame), settings_(settings), recovery_(recovery) {}

    Time patience = std::chrono::seconds(10);

    void open();
    /// Waits until all has left.
    void close();
    /// Closes without waiting.
    void drop();
    bool is_open() const { return port_.has_value(); }
    /// Says that the plot has got further, so that a line that breaks later has the whole patience again.
    void note_progress() { give_up_at_.reset(); }

    void write(std::string_view bytes);
    std::string read_line();
    /// Sends a message again and again until its answer is accepted; error 57 when the time is up. Without a time
    /// it goes on for as long as the plotter answers, or until F1.
    void repeat_until(std::string_view message, const std::function<bool(const std::string&)>& accepted,
                      std::optional<Time> time = std::nullopt);

private:
    void keep_trying(const std::function<bool()>& attempt);
    [[noreturn]] void break_off();

    Frame& frame_;
    SerialSettings settings_;
    Recovery recovery_;
    std::optional<SerialPort> port_;
    /// When a line that keeps breaking becomes a device error.
    std::optional<std::chrono::steady_clock::time_point> give_up_at_;
};

/// Collects commands into pieces that a plotter's buffer is sure to hold.
class SendBuffer {
public:
    static constexpr std::size_t capacity = 250;

    explicit SendBuffer(std::function<void(const std::string&)> transmit) : transmit_(std::move(transmit)) {}

    /// Adds a command, which is never divided, after sending what is there if both would not fit.
    void PLOTSEND(std::string_view command);
    void flush();
    bool empty() const { return commands_.empty(); }

private:
    std::function<void(const std::string&)> transmit_;
    std::string commands_;
};

}  // namespace vorentis
