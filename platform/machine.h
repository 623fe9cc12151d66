#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/comvar.h"
#include "platform/disk.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace vorentis {

struct SharedBlock;
struct LockFlags;

struct TimeOfDay {
    int year, month, day, hour, minute, second, millisecond;
};

/// All that a program asks of the person at the console. A test stands in with its own keys and clock.
/// Once the console has gone, a wait, a look or a pause throws `HangUp`.
class ConsoleLink {
public:
    virtual ~ConsoleLink() = default;
    virtual Key wait_for_key() = 0;
    virtual std::optional<Key> look_for_key() = 0;
    /// Waits at most `time` for the one key that a screen answers to, where the screen also ends by itself. Nothing
    /// when the time is up. A person's other keys are dropped; a script keeps them for the wait after this screen.
    virtual std::optional<Key> wait_for_answer(Key answer, std::chrono::milliseconds time);
    virtual void pause(std::chrono::milliseconds time) = 0;
    virtual void tone(int hertz, std::chrono::milliseconds time) = 0;
    /// Lends the terminal to the user's shell, in a host directory; false when there is no terminal.
    virtual bool open_shell(const std::string& directory) = 0;
    virtual TimeOfDay now();
};

class Keyboard {
public:
    Keyboard(ConsoleLink& console, LockFlags& locks) : locks(locks), console_(console) {}

    /// Blocks until a key is pressed. With Caps Lock on, letters arrive as capitals.
    Key wait();
    /// Takes a key if one is there.
    std::optional<Key> look();
    /// Waits at most `time` for `answer`, on a screen that also ends by itself.
    std::optional<Key> wait_for(Key answer, std::chrono::milliseconds time);

    LockFlags& locks;

private:
    Key with_locks(Key key) const;

    ConsoleLink& console_;
};

class Clock {
public:
    explicit Clock(ConsoleLink& console) : console_(console) {}

    TimeOfDay now() { return console_.now(); }
    /// "mm-dd-yy"
    std::string date();
    /// "hh:mm:ss"
    std::string time();
    void pause(std::chrono::milliseconds time) { console_.pause(time); }

private:
    ConsoleLink& console_;
};

/// Thrown to end a program from any depth, so that its files are closed before the next one starts.
struct ProgramEnd {
    std::string next;     ///< the DOS path of the program that is chained; empty = back to DOS
    std::string failure;  ///< why the run failed, if it did
};

/// The computer as a program sees it.
class Machine {
public:
    Machine(SharedBlock& block, ConsoleLink& console);

    COMVAR state;
    Screen screen;
    Graphics graphics;
    Keyboard keyboard;
    Clock clock;
    Drives drives;
    Disk disk;

    /// Queues a tone, which plays while the program goes on. One clock tick is 55 ms.
    void tone(int hertz, std::chrono::milliseconds time) { console_.tone(hertz, time); }
    void beep();

    /// Ends this program and starts another, named without ".EXE", with `state`. Error 53 when it is missing.
    [[noreturn]] void chain(std::string_view program);
    /// Back to DOS. With a reason, the run counts as failed and the reason goes to standard error.
    [[noreturn]] static void end(std::string failure = {});
    /// Runs another program and waits for it. False when it is missing or did not end normally.
    bool run(std::string_view program);
    /// Runs the user's shell in a directory, on the terminal that the console came from; false without one.
    bool open_shell(std::string_view directory);

    /// Names the program that reports this one, with the present `state`, should it die of a signal.
    void report_crashes_to(std::string_view error_program, int program_number);

    /// Memory that outlasts the program.
    SharedBlock& block;

private:
    ConsoleLink& console_;
};

/// The whole of a program's `main`: joins the console (or starts one), runs the body, then chains or ends.
int machine_main(int argc, char** argv, const std::function<void(Machine&)>& body);

}  // namespace vorentis
