/*
 * Carries bytes to and from a plotter over a serial port that may stall or fail. Each transfer
 * runs through keep_trying, which repeats a short attempt until it succeeds, F1 is pressed or the
 * patience is spent. open() has to come before write, read_line and close, which use port_
 * unchecked. Under Recovery::restart_sheet a failure of the open port leaves as LineBroken, and
 * the caller must open again and redraw.
 */
#include "lib/plot/plotter_link.h"

#include <thread>
#include <utility>

#include "lib/frame/prompts.h"

namespace vorentis {
namespace {

/// The longest time between two looks at the keyboard.
constexpr PlotterLink::Time slice{50};

bool is_port_failure(const Error& error) {
    return error.fault() == Fault::device_io || error.fault() == Fault::device_unavailable;
}

}  // namespace

void PlotterLink::open() {
    keep_trying([&] {
        port_.emplace(frame_.machine.drives, frame_.state.PLOTPORT == 2 ? 2 : 1, settings_);
        return true;
    });
}

void PlotterLink::close() {
    // The patience covers each fall in the count and not the whole wait, so a slow plotter that
    // keeps taking bytes may need far longer.
    while (const int unsent = port_->unsent()) {
        keep_trying([&] {
            std::this_thread::sleep_for(slice);
            return port_->unsent() < unsent;
        });
        if (f1_pressed(frame_)) throw PlotTerminated{};
    }
    port_.reset();
}

void PlotterLink::drop() {
    if (port_) port_->discard_output();
    port_.reset();
}

void PlotterLink::write(std::string_view bytes) {
    while (!bytes.empty()) {
        keep_trying([&] {
            const std::size_t sent = port_->send(bytes, slice);
            bytes.remove_prefix(sent);
            return sent > 0;
        });
    }
}

std::string PlotterLink::read_line() {
    std::optional<std::string> line;
    keep_trying([&] { return (line = port_->read_line(slice)).has_value(); });
    return *line;
}

void PlotterLink::repeat_until(std::string_view message, const std::function<bool(const std::string&)>& accepted,
                               std::optional<Time> time) {
    const auto start = std::chrono::steady_clock::now();
    for (write(message); !accepted(read_line()); write(message)) {
        if (f1_pressed(frame_)) throw PlotTerminated{};
        require(!time || std::chrono::steady_clock::now() < start + *time, Fault::device_io);
        std::this_thread::sleep_for(slice);
    }
}

void PlotterLink::keep_trying(const std::function<bool()>& attempt) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    Fault fault = Fault::device_timeout;
    do {
        try {
            if (attempt()) return;
        } catch (const Error& error) {
            if (!is_port_failure(error)) throw;
            // A failed open() leaves port_ empty and is therefore retried under either recovery;
            // only a port that was open breaks off.
            if (port_ && recovery_ == Recovery::restart_sheet) break_off();
            fault = error.fault();
            std::this_thread::sleep_for(slice);
        }
        if (f1_pressed(frame_)) throw PlotTerminated{};
    } while (std::chrono::steady_clock::now() < deadline);
    drop();
    throw Error(fault);
}

void PlotterLink::break_off() {
    drop();
    const auto now = std::chrono::steady_clock::now();
    // Set at the first break and kept across reopening, so a line that breaks again and again
    // without note_progress() ends in a device error.
    if (!give_up_at_) give_up_at_ = now + patience;
    require(now < *give_up_at_, Fault::device_io);
    if (f1_pressed(frame_)) throw PlotTerminated{};
    std::this_thread::sleep_for(slice);
    throw LineBroken{};
}

void SendBuffer::PLOTSEND(std::string_view command) {
    // With 240 bytes held, a command of 10 still fits, while one of 11 sends the 240 first.
    if (commands_.size() + command.size() > capacity) flush();
    commands_ += command;
}

void SendBuffer::flush() { transmit_(std::exchange(commands_, {})); }

}  // namespace vorentis
