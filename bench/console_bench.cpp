/*
 * Measures what the console itself costs: going from one program to the next, answering a key
 * through a pseudo-terminal, bringing the window up to date, and idling. The terminal cases start
 * a real console as a child process and talk to it through InTerminal, while the window case loads
 * the window library into this process.
 */
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "console/window/window.h"
#include "tests/probe/probe.h"

namespace vorentis {
namespace {

void Chain(benchmark::State& state) {
    constexpr int chains = 200;
    ProbeWorkspace work;
    work.state.SPARE7 = chains;
    // The whole run is divided by 200, so a run of 1 second counts as 5 ms a chain, with its start
    // and end spread over all of them.
    for (auto _ : state) state.SetIterationTime(work.run_console("PROBE", "type Q").seconds / chains);
    state.SetLabel("target 5 ms");
}
BENCHMARK(Chain)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// The probe program under the terminal front end, on a pseudo-terminal.
class InTerminal {
public:
    InTerminal() {
        console_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        if (console_ == 0)
            execl(work_.console.c_str(), "vorentis", "--root", work_.root.c_str(), "--terminal", "PROBE", nullptr);
        // Swallows the start-up output until 300 ms pass without any, so that the first timed read
        // does not find it.
        while (read_output(300)) {
        }
    }

    void press(char key) const { benchmark::DoNotOptimize(write(terminal_, &key, 1)); }

    // True means that some output came, not that all of it has been read. A timeout, an end and a
    // read error all give false.
    bool read_output(int milliseconds) const {
        pollfd readable{terminal_, POLLIN, 0};
        std::array<char, 4096> bytes{};
        return poll(&readable, 1, milliseconds) > 0 && read(terminal_, bytes.data(), bytes.size()) > 0;
    }

    double console_processor_seconds() const {
        clockid_t clock = 0;
        clock_getcpuclockid(console_, &clock);
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
    }

    // waitpid blocks until the console has ended, so Q has to bring that about. The terminal is
    // closed last, because closing it earlier would hang up on the console.
    ~InTerminal() {
        press('Q');
        waitpid(console_, nullptr, 0);
        close(terminal_);
    }

private:
    ProbeWorkspace work_;
    int terminal_ = -1;
    pid_t console_ = 0;
};

void KeyToTerminal(benchmark::State& state) {
    const InTerminal terminal;
    for (auto _ : state) {
        terminal.press('A');
        terminal.read_output(1000);
    }
    state.SetLabel("target 16 ms");
}
// Real time is needed, since the work is done in another process and this one's processor time
// would miss it.
BENCHMARK(KeyToTerminal)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What the window adds to a key's way: rendering and scaling the changed screen. No display is needed.
void WindowFrame(benchmark::State& state) {
    // Set before the window opens, as SDL looks at this variable when its video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Workspace work;
    void* library = dlopen((build_folder() + "/lib/libvorentis_window.so").c_str(), RTLD_NOW);
    const auto open_window = reinterpret_cast<decltype(&vorentis_open_window)>(dlsym(library, "vorentis_open_window"));
    const std::unique_ptr<console::FrontEnd> window(open_window(*work.block));
    for (auto _ : state) {
        // One changed character a row is enough to make that row differ from the frame before.
        for (int row = 1; row <= state.range(0); ++row) ++work.block->screen.at(row, 1).character;
        window->keep_up();
    }
    state.SetLabel("target 16 ms");
}
BENCHMARK(WindowFrame)->ArgName("rows")->Arg(1)->Arg(25)->Unit(benchmark::kMillisecond);

void ProcessorTimeInASecondOfWaiting(benchmark::State& state) {
    const InTerminal terminal;
    for (auto _ : state) {
        const double before = terminal.console_processor_seconds();
        sleep(1);
        // The processor seconds used during the sleep stand in for elapsed time, so 2 ms here
        // means a load of 0.2 percent.
        state.SetIterationTime(terminal.console_processor_seconds() - before);
    }
    state.SetLabel("target 0");
}
BENCHMARK(ProcessorTimeInASecondOfWaiting)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
