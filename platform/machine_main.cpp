// A program as a process: how it joins its console, and how it hands over to the next.

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/executables.h"
#include "platform/machine.h"
#include "platform/values.h"
#include "platform/wire.h"

namespace vorentis {
namespace {

using wire::Request;

// Passes each wish to the console as one message on the socket. All but `tone` go through `ask`,
// which reads one integer in return.
class SocketLink : public ConsoleLink {
public:
    explicit SocketLink(const SharedBlock& block) : block_(block) {}

    Key wait_for_key() override { return ask({.kind = Request::Kind::wait_for_key}); }

    std::optional<Key> look_for_key() override {
        // The flag in shared memory spares a program that polls for keys a round trip when nothing
        // needs its attention.
        const int key = block_.attention ? ask({.kind = Request::Kind::look_for_key}) : wire::no_key;
        return key == wire::no_key ? std::nullopt : std::optional(key);
    }

    std::optional<Key> wait_for_answer(Key answer, std::chrono::milliseconds time) override {
        const int key = ask(
            {.kind = Request::Kind::wait_for_answer, .milliseconds = static_cast<int>(time.count()), .key = answer});
        return key == wire::no_key ? std::nullopt : std::optional(key);
    }

    void pause(std::chrono::milliseconds time) override {
        // The answer itself means nothing, but waiting for it is what holds the program up.
        ask({.kind = Request::Kind::pause, .milliseconds = static_cast<int>(time.count())});
    }

    void tone(int hertz, std::chrono::milliseconds time) override {
        const Request request{Request::Kind::tone, static_cast<int>(time.count()), hertz};
        // No answer is read here, and with a full socket the tone is dropped rather than delaying
        // the program. A lost console shows at the next `ask`.
        send(wire::socket_descriptor, &request, sizeof request, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    bool open_shell(const std::string& directory) override {
        Request request{.kind = Request::Kind::open_shell};
        request.directory.set(directory);
        return ask(request) != 0;
    }

private:
    // Every request sent here must be answered exactly once, or the next call would read a stale
    // answer.
    static int ask(const Request& request) {
        if (send(wire::socket_descriptor, &request, sizeof request, MSG_NOSIGNAL) < 0) throw HangUp{};
        int answer = 0;
        ssize_t count = 0;
        do {
            count = recv(wire::socket_descriptor, &answer, sizeof answer, 0);
        } while (count < 0 && errno == EINTR);
        // A closed socket yields 0 bytes and a broken one -1; both end in `HangUp`, as does a
        // partial answer.
        if (count != sizeof answer) throw HangUp{};
        return answer;
    }

    const SharedBlock& block_;
};

std::string own_name(const char* command) {
    const std::string_view path = command;
    // Without a slash, `rfind` gives npos, and adding 1 wraps it to 0, so the whole name is kept:
    // "/opt/bin/ledger" and "ledger" both give "LEDGER".
    return upper_case(path.substr(path.rfind('/') + 1));
}

/// Becomes the console, with the options given, and has it start this program.
int start_own_console(int argc, char** argv) {
    std::string console = installation_folder() + "/bin/vorentis";
    std::string program = own_name(argv[0]);
    std::vector<char*> arguments(argv, argv + argc);
    arguments.front() = console.data();
    // The program's name goes after the options, so "ledger -x" becomes "vorentis -x LEDGER".
    arguments.push_back(program.data());
    arguments.push_back(nullptr);
    execv(console.c_str(), arguments.data());
    // Reached only when execv fails, as success replaces this process.
    std::perror(console.c_str());
    return EXIT_FAILURE;
}

// Turns each way out of the body into a `ProgramEnd`. A plain return and a hang-up both end
// without a failure; an exception is reported under the program's name.
ProgramEnd run_to_end(Machine& machine, const std::function<void(Machine&)>& body, const std::string& name) {
    try {
        body(machine);
    } catch (const ProgramEnd& end) {
        return end;
    } catch (const HangUp&) {
        return {};
    } catch (const std::exception& error) {
        return {.failure = name + " stopped: " + error.what()};
    }
    return {};
}

}  // namespace

int machine_main(int argc, char** argv, const std::function<void(Machine&)>& body) {
    // The variable in the environment tells a program started by the console from one started
    // directly.
    if (std::getenv(wire::console_variable) == nullptr) return start_own_console(argc, argv);
    // The console passes a hang-up on through the socket, at a point where the program can unwind.
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
    // The mapping is shared, so what is written here outlives this process and reaches the
    // programs after it.
    void* memory = mmap(nullptr, sizeof(SharedBlock), PROT_READ | PROT_WRITE, MAP_SHARED, wire::block_descriptor, 0);
    if (memory == MAP_FAILED) {
        std::perror("the console's memory");
        return EXIT_FAILURE;
    }
    auto& block = *static_cast<SharedBlock*>(memory);
    SocketLink console(block);
    Machine machine(block, console);

    // On return the body's own objects are gone and their destructors have run, while the machine
    // is still there for the chain.
    ProgramEnd end = run_to_end(machine, body, own_name(argv[0]));
    if (!end.next.empty()) {
        machine.report_crashes_to("", 0);
        const std::string executable = find_executable(machine.drives, end.next).value_or("");
        // Returns only on failure. A program that has vanished since `chain` checked it gives an
        // empty path, which fails here too and gets the same message.
        execl(executable.c_str(), executable.c_str(), nullptr);
        end.failure = end.next + " could not be started";
    }
    // Written on success as well, so that an earlier program's reason does not linger.
    block.failure.set(end.failure);
    return end.failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace vorentis
