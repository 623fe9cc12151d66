/*
 * Joins the screen, keyboard, clock and disk into the computer that a program works with, on top
 * of the shared block and the console link. A program leaves by a thrown `ProgramEnd`, which
 * unwinds it, whereas `run` starts another in a child process and returns.
 */
#include "platform/machine.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/executables.h"
#include "platform/shared_block.h"

namespace vorentis {
namespace {

std::string three_pairs(int first, int second, int third, char separator) {
    // Adding 100 keeps the leading zero: 7 becomes "107" and then "07", and the year 2031 becomes
    // "31".
    const auto pair = [](int value) { return std::to_string(100 + value % 100).substr(1); };
    return pair(first) + separator + pair(second) + separator + pair(third);
}

}  // namespace

TimeOfDay ConsoleLink::now() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    tm local{};
    localtime_r(&time.tv_sec, &local);
    const int millisecond = static_cast<int>(time.tv_nsec / 1'000'000);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     millisecond};
}

std::optional<Key> ConsoleLink::wait_for_answer(Key answer, std::chrono::milliseconds time) {
    // Takes only the keys that are already there; after that the whole time passes without another
    // look.
    for (auto key = look_for_key(); key; key = look_for_key()) {
        if (*key == answer) return key;
    }
    pause(time);
    return std::nullopt;
}

// Extended keys start at 256, so Caps Lock cannot touch them.
Key Keyboard::with_locks(Key key) const { return locks.caps_lock && key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

Key Keyboard::wait() { return with_locks(console_.wait_for_key()); }

std::optional<Key> Keyboard::look() {
    const auto key = console_.look_for_key();
    return key ? std::optional(with_locks(*key)) : std::nullopt;
}

std::optional<Key> Keyboard::wait_for(Key answer, std::chrono::milliseconds time) {
    // The answer is compared before Caps Lock is applied, so a wait for 'y' may return 'Y'.
    const auto key = console_.wait_for_answer(answer, time);
    return key ? std::optional(with_locks(*key)) : std::nullopt;
}

std::string Clock::date() {
    const TimeOfDay today = now();
    return three_pairs(today.month, today.day, today.year, '-');
}

std::string Clock::time() {
    const TimeOfDay moment = now();
    return three_pairs(moment.hour, moment.minute, moment.second, ':');
}

// `drives` must stay declared before `disk`, which is built from it.
Machine::Machine(SharedBlock& block, ConsoleLink& console)
    : state(block.load_state()),
      screen(block.screen),
      graphics(block.screen),
      keyboard(console, block.locks),
      clock(console),
      drives(std::string(block.root.get()), block.directories),
      disk(drives),
      block(block),
      console_(console) {}

void Machine::beep() { tone(800, std::chrono::milliseconds(250)); }

void Machine::chain(std::string_view program) {
    // Checked before the throw, so that the program is still running and can handle a missing
    // file.
    require(find_executable(drives, program).has_value(), Fault::file_not_found);
    throw ProgramEnd{.next = std::string(program)};
}

void Machine::end(std::string failure) { throw ProgramEnd{.failure = std::move(failure)}; }

bool Machine::run(std::string_view program) {
    const auto executable = find_executable(drives, program);
    if (!executable) return false;
    // The child shares the block and may write its own reason there.
    const auto failure_so_far = block.failure;
    const pid_t child = fork();
    if (child == 0) {
        execl(executable->c_str(), executable->c_str(), nullptr);
        // Unlike exit, this does not flush the output buffers copied from the parent a second
        // time.
        _exit(127);
    }
    // The -1 stays when fork fails, so that counts as a failed run. A wait broken off by a signal
    // is repeated.
    int status = -1;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    disk.forget_journal();
    // What to make of the other program's failure is up to this one.
    block.failure = failure_so_far;
    return status == 0;
}

bool Machine::open_shell(std::string_view directory) { return console_.open_shell(drives.host_path(directory)); }

// `machine_main` also calls this with an empty name before it chains, to leave the state for the
// next program.
void Machine::report_crashes_to(std::string_view error_program, int program_number) {
    block.store_state(state);
    block.error_program.set(error_program);
    block.program_number = program_number;
}

}  // namespace vorentis
