/*
 * Shows the program's screen in a text terminal and turns typed bytes into keys. Constructing a
 * Terminal saves the user's modes and switches to raw input on a separate screen; the destructor,
 * a shell and a crash all go through give_terminal_back to undo that. LiveFrontEnd is served by
 * draw and take_input. Signals that ask to stop or report a new size travel through a pipe, so
 * that read_input handles them together with the keyboard outside the handler.
 */
#include "console/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "console/failure.h"
#include "console/live_front_end.h"
#include "console/shell.h"
#include "console/terminal_keys.h"
#include "console/terminal_picture.h"

namespace vorentis::console {
namespace {

/// How long the rest of an escape sequence may take before the escape counts as the Esc key.
constexpr int sequence_milliseconds = 40;
/// The keypad in its application mode tells its keys from the digits, so that the programs' Num Lock can rule it.
constexpr std::string_view own_screen = "\033[?1049h\033[?7l\033=";
// Undoes own_screen and leaves the alternate screen last, so the resets before it do not touch
// what the user had there. It also shows the cursor, whatever state drawing left it in.
constexpr std::string_view users_screen = "\033[0m\033[?7h\033[?25h\033>\033[?1049l";

// Signal handlers can reach nothing but globals.
termios users_modes;
std::array<int, 2> signal_pipe{-1, -1};

// A write may take just part of the bytes, so the rest is sent again. Other errors drop the output
// without a report.
void send_to_terminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR && errno != EAGAIN) return;
        if (count > 0) bytes.remove_prefix(count);
    }
}

// die_tidily calls this inside a signal handler, so it must keep to calls allowed there, such as
// write and tcsetattr.
void give_terminal_back() {
    send_to_terminal(users_screen);
    tcsetattr(STDIN_FILENO, TCSANOW, &users_modes);
}

/// Ctrl+C becomes a key like any other: a slip of the finger must not cost an edit.
void take_terminal() {
    termios raw = users_modes;
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    send_to_terminal(own_screen);
}

// The pipe does not block, so a full one loses the byte rather than hanging the handler.
void note_signal(int signal) {
    const auto number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(signal_pipe[1], &number, 1);
}

void die_tidily(int signal) {
    give_terminal_back();
    // With the default action back in place, raising the signal again ends the process with its
    // true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

winsize terminal_size() {
    // If the call fails, the size stays 0 x 0, which size_complaint takes as unknown and lets
    // pass.
    winsize size{};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    return size;
}

/// Empty when the terminal is large enough, or does not know its size.
std::string size_complaint() {
    const winsize size = terminal_size();
    if (size.ws_row == 0 || (size.ws_row >= screen_rows && size.ws_col >= screen_columns)) return {};
    return "the terminal is too small: it has " + std::to_string(size.ws_col) + " x " + std::to_string(size.ws_row) +
           " characters and needs 80 x 25";
}

/// The text broken at blanks into lines that the terminal does not cut. A word that is wider still is cut.
std::string fitted_to_width(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t line_length = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // At width 10, "is too small" breaks before "small", since 6 + 1 + 5 = 12. The break needs
        // its "\r" because raw mode no longer adds one.
        if (line_length > 0 && line_length + 1 + word.size() > width) {
            lines += "\r\n";
            line_length = 0;
        } else if (line_length > 0) {
            lines += ' ';
            ++line_length;
        }
        lines += word;
        line_length += word.size();
        start = end + 1;
    }
    return lines;
}

class Terminal : public LiveFrontEnd {
public:
    explicit Terminal(SharedBlock& block) : LiveFrontEnd(block) {
        // The modes are saved before anything can restore them, and the pipe exists before the
        // handlers that write to it. The terminal is taken last, so a failing pipe2 leaves it
        // untouched.
        tcgetattr(STDIN_FILENO, &users_modes);
        if (pipe2(signal_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw host_error();
        for (const int signal : {SIGWINCH, SIGHUP, SIGINT, SIGTERM, SIGQUIT}) std::signal(signal, note_signal);
        for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, die_tidily);
        take_terminal();
    }

    ~Terminal() override { give_terminal_back(); }

    void tone(int /*hertz*/, std::chrono::milliseconds /*time*/) override {
        const auto now = std::chrono::steady_clock::now();
        // Tones that follow a bell within half a second are dropped, not delayed, so a melody does
        // not become a string of bells.
        if (now - last_bell_ < std::chrono::milliseconds(500)) return;
        last_bell_ = now;
        send_to_terminal("\a");
    }

    bool open_shell(const std::string& directory) override {
        give_terminal_back();
        const bool opened = run_shell(directory);
        // The terminal is taken again even when no shell could start, since it was given back
        // before that was known.
        take_terminal();
        picture_.forget();
        return opened;
    }

private:
    void draw() override {
        const std::string complaint = size_complaint();
        // The complaint replaces the picture on the terminal, so the next update must not build on
        // what was drawn before.
        if (!complaint.empty()) picture_.forget();
        send_to_terminal(complaint.empty()
                             ? picture_.update(block_.screen)
                             : "\033[0m\033[2J\033[H" + fitted_to_width(complaint, terminal_size().ws_col));
    }

    void take_input(int milliseconds) override {
        // Bytes left in input_ may be the start of an escape sequence, so the wait for more
        // shrinks to 40 ms. If nothing comes, the last call settles them as they are.
        while (read_input(input_.empty() ? milliseconds : sequence_milliseconds)) {
            for (const Key key : take_keys(input_, true, block_.locks.num_lock)) press(key);
            if (input_.empty()) return;
        }
        for (const Key key : take_keys(input_, false, block_.locks.num_lock)) press(key);
    }

    /// False when nothing came.
    bool read_input(int milliseconds) {
        std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {signal_pipe[0], POLLIN, 0}}};
        poll(sources.data(), sources.size(), milliseconds);
        // The pipe is read whatever poll returned, because a signal can interrupt poll itself. The
        // loop ends when the pipe is empty.
        for (char signal = 0; read(signal_pipe[0], &signal, 1) == 1;) {
            if (signal != SIGWINCH) throw HangUp{};
            picture_.forget();
        }
        // A lost terminal also sets revents, so the read below runs and its failure becomes a
        // HangUp.
        if (sources[0].revents == 0) return false;
        std::array<char, 256> bytes{};
        const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
        if (count <= 0) throw HangUp{};
        input_.append(bytes.data(), count);
        return true;
    }

    TerminalPicture picture_;
    std::string input_;
    std::chrono::steady_clock::time_point last_bell_;
};

}  // namespace

bool has_terminal() { return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0; }

std::unique_ptr<FrontEnd> open_terminal(SharedBlock& block) {
    // Checked before the terminal is taken, so the message appears on the user's own screen. A
    // terminal that shrinks later is dealt with by draw.
    if (const std::string complaint = size_complaint(); !complaint.empty()) throw Failure(complaint);
    return std::make_unique<Terminal>(block);
}

}  // namespace vorentis::console
