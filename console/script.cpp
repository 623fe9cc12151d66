/*
 * Parses a whole script into a queue of steps, then answers the program's requests from the front
 * of that queue. Steps that are not keys are carried out when the program next asks for a key, so
 * they see the screen as it stands then. Interrupt keys leave the queue early for armed_, which
 * raises the attention flag in the shared block and is emptied by look_for_key. Signals merely set
 * a flag, which the requests and keep_up turn into a Failure.
 */
#include "console/script.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include "console/failure.h"
#include "console/key_names.h"
#include "console/picture.h"
#include "console/shell.h"
#include "platform/code_page.h"
#include "platform/text_reader.h"
#include "platform/values.h"

namespace vorentis::console {
namespace {

std::string at_line(int number) { return "script line " + std::to_string(number) + ": "; }

/// The signal that asks the run to stop; 0 while none has come. Signal handlers can reach nothing but globals.
volatile std::sig_atomic_t stop_signal = 0;

void note_stop_signal(int signal) { stop_signal = signal; }

// The handler just stores a number, because throwing is possible only here, in ordinary code.
void stop_if_asked() {
    if (stop_signal != 0) {
        throw Failure(std::string("stopped by a signal: ") + strsignal(stop_signal), Status::closed);
    }
}

/// The screen with every line at its full width, so that an expected text may end in blanks.
std::string full_lines(const ScreenMemory& screen) {
    // Each row ends in a line break, so an expected text, which is a single script line, has to
    // lie within one row.
    std::string text;
    int column = 0;
    for (const Cell cell : screen.cells) {
        text += to_utf8(to_unicode(cell.character));
        if (++column % screen_columns == 0) text += '\n';
    }
    return text;
}

}  // namespace

Script::Script(const std::string& text, SharedBlock& block) : block_(block) {
    TextReader lines(text);
    for (int number = 1; !lines.at_end(); ++number) parse_line(lines.line(), number);
    arm_interrupts();
}

void Script::parse_line(const std::string& line, int number) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return;
    // The argument starts right after the first blank, and further blanks belong to it. That
    // matters for type and expect; screen and picture trim theirs.
    const auto blank = line.find(' ', start);
    const std::string command = line.substr(start, blank - start);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);

    using enum Step::Kind;
    if (command == "type") {
        for (const unsigned char character : glyphs(argument)) steps_.push_back({key, number, character});
    } else if (command == "key" || command == "interrupt") {
        std::istringstream names(argument);
        for (std::string name; names >> name;) {
            const auto named = key_named(name);
            // The whole script is parsed before the first request, so a wrong name stops the run
            // before it has pressed anything.
            if (!named) throw Failure(at_line(number) + "no key is called " + name);
            steps_.push_back({command == "key" ? key : interrupt, number, *named});
        }
    } else if (command == "expect") {
        steps_.push_back({expect, number, 0, argument});
    } else if (command == "screen" || command == "picture") {
        steps_.push_back({command == "screen" ? screen : picture, number, 0, trimmed(argument)});
    } else {
        throw Failure(at_line(number) + "no command is called " + command);
    }
}

// Has to follow each removal from the front of steps_. Otherwise an interrupt could stay at the
// front, where carry_out would drop it without effect, and the attention flag would no longer
// match armed_.
void Script::arm_interrupts() {
    for (; next_is(Step::Kind::interrupt); steps_.pop_front()) armed_.push_back(steps_.front());
    block_.attention = !armed_.empty();
}

// Text from an earlier pause still counts after the program has drawn over it, until take_key
// clears that memory.
bool Script::has_shown(const std::string& text) const {
    return (paused_on_ + full_lines(block_.screen)).find(text) != std::string::npos;
}

void Script::carry_out(const Step& step) {
    if (step.kind == Step::Kind::expect && !has_shown(step.text)) {
        throw Failure(at_line(step.line) + "expected \"" + step.text + "\"\n" + block_.screen.as_text(),
                      Status::expectation_failed);
    }
    if (step.kind == Step::Kind::screen) save(step.text, block_.screen.as_text());
    // The default `lit` applies, so blinking characters are visible in the saved picture.
    if (step.kind == Step::Kind::picture) save(step.text, as_bmp(Renderer().render(block_.screen)));
}

void Script::run_to_next_key() {
    while (!steps_.empty() && !next_is(Step::Kind::key)) {
        // The step is passed by reference, so it may leave the queue only afterwards.
        carry_out(steps_.front());
        steps_.pop_front();
        arm_interrupts();
    }
}

Key Script::take_key() {
    // The front step must be a key; wait_for_key and wait_for_answer both check that first.
    const Key key = steps_.front().key;
    steps_.pop_front();
    paused_on_.clear();
    arm_interrupts();
    return key;
}

void Script::ran_out() const {
    throw Failure("the script ran out while the program waited for a key\n" + block_.screen.as_text(), Status::closed);
}

Key Script::wait_for_key() {
    stop_if_asked();
    run_to_next_key();
    if (steps_.empty()) ran_out();
    return take_key();
}

std::optional<Key> Script::wait_for_answer(Key answer, std::chrono::milliseconds time) {
    stop_if_asked();
    // An expect line that this screen does not show is meant for a later one.
    while (!steps_.empty() && !next_is(Step::Kind::key) &&
           (!next_is(Step::Kind::expect) || has_shown(steps_.front().text))) {
        carry_out(steps_.front());
        steps_.pop_front();
        arm_interrupts();
    }
    // An armed interrupt precedes the remaining steps in the script, so it is tried before the
    // next key. One that is not the answer stays armed.
    if (!armed_.empty() && armed_.front().key == answer) return look_for_key();
    if (next_is(Step::Kind::key) && steps_.front().key == answer) return take_key();
    // Without a key to come, nothing but the other program could end the wait, and it may never do so.
    if (armed_.empty() && std::ranges::none_of(steps_, [](const Step& step) { return step.kind == Step::Kind::key; }))
        ran_out();
    std::this_thread::sleep_for(time);
    return std::nullopt;
}

// Hands out one armed interrupt per call and leaves ordinary keys in steps_, so a program that
// merely polls does not use up keys meant for a later wait.
std::optional<Key> Script::look_for_key() {
    stop_if_asked();
    if (armed_.empty()) return std::nullopt;
    const Key key = armed_.front().key;
    armed_.pop_front();
    arm_interrupts();
    return key;
}

void Script::pause(std::chrono::milliseconds /*time*/) {
    stop_if_asked();
    // Kept because the program may draw over this screen before the next key, while an expect line
    // further down still refers to it.
    paused_on_ += full_lines(block_.screen);
    // A farewell message is followed by no wait, so what a pause shows counts at once.
    while (next_is(Step::Kind::expect) && has_shown(steps_.front().text)) {
        steps_.pop_front();
        arm_interrupts();
    }
}

// The supervisor calls this about every 16 ms while no request comes, so a signal also ends the
// run while the program is busy computing.
void Script::keep_up() { stop_if_asked(); }

bool Script::open_shell(const std::string& directory) { return run_shell(directory); }

// Steps behind the last key count as left over too, unless a pause has already met them. Armed
// interrupts stood earlier in the script, so their line is reported first.
void Script::finish() {
    if (armed_.empty() && steps_.empty()) return;
    const int line = (armed_.empty() ? steps_ : armed_).front().line;
    throw Failure(at_line(line) + "the programs have ended", Status::script_left_over);
}

void Script::save(const std::string& name, const std::string& contents) {
    try {
        // Opening standard output anew would wipe a file that it is redirected to.
        const Descriptor file = name == "/dev/stdout" ? Descriptor(dup(STDOUT_FILENO))
                                                      : Descriptor::open(name, O_WRONLY | O_CREAT | O_TRUNC);
        file.write_all(contents);
    } catch (const Error&) {
        throw Failure("cannot write " + name);
    }
}

// With SIGPIPE ignored, writing to a closed pipe returns an error instead of killing the console.
void stop_scripts_on_signals() {
    struct sigaction action {};
    action.sa_handler = note_stop_signal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) sigaction(signal, &action, nullptr);
    // The program hears of it through the console, at a point where it can unwind.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace vorentis::console
