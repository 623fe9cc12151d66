// A program for the console's tests and benchmarks. It lists the keys that it gets, and does what some of them say.

#include <csignal>
#include <thread>

#include "lib/frame/frame.h"

namespace vorentis {
namespace {

void probe(Frame& frame) {
    // Each chain counts itself off in the spare value.
    if (frame.state.SPARE7-- > 0) frame.machine.chain("PROBE");
    frame.screen.clear();
    for (std::string listed = "KEYS:";;) {
        frame.say(1, 1, listed + ".");
        Key key = frame.keyboard.wait();
        if (key == 'Q') Machine::end();
        if (key == 'W') frame.disk.write("KEYS", listed);
        if (key == 'K') std::raise(SIGKILL);
        if (key == 'P') PAUSE(frame.machine, 100);
        // Busy for half a second without a look at the keyboard, as a long save is.
        if (key == 'B') {
            frame.disk.write("BUSY", "STARTED");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            frame.disk.write("BUSY", "DONE");
        }
        if (key == 'L') key = frame.keyboard.look().value_or(0);
        if (key == 'S') key = frame.machine.open_shell(frame.state.DATADIR) ? 1 : 0;
        if (listed.size() > 70) listed = "KEYS:";
        listed += number_text(keys::is_extended(key) ? -keys::scan_code(key) : key);
    }
}

}  // namespace
}  // namespace vorentis

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, {99, vorentis::probe}); }
