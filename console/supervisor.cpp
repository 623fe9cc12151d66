#include "console/supervisor.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/executables.h"
#include "platform/wire.h"

namespace vorentis::console {
namespace {

using wire::Request;

constexpr int frame_milliseconds = 16;

std::vector<char*> program_environment() {
    static std::string mark = std::string(wire::console_variable) + "=1";
    std::vector<char*> variables{mark.data()};
    for (char** variable = environ; *variable != nullptr; ++variable) variables.push_back(*variable);
    variables.push_back(nullptr);
    return variables;
}

pid_t start_program(std::string executable, const Descriptor& block, const Descriptor& socket) {
    // Either may hold the number that the other is to get, so both move out of the way first.
    const Descriptor block_copy(fcntl(block.number(), F_DUPFD_CLOEXEC, 10));
    const Descriptor socket_copy(fcntl(socket.number(), F_DUPFD_CLOEXEC, 10));
    posix_spawn_file_actions_t inherited;
    posix_spawn_file_actions_init(&inherited);
    posix_spawn_file_actions_adddup2(&inherited, block_copy.number(), wire::block_descriptor);
    posix_spawn_file_actions_adddup2(&inherited, socket_copy.number(), wire::socket_descriptor);

    pid_t process = 0;
    std::array<char*, 2> arguments{executable.data(), nullptr};
    const int error =
        posix_spawn(&process, executable.c_str(), &inherited, nullptr, arguments.data(), program_environment().data());
    posix_spawn_file_actions_destroy(&inherited);
    if (error != 0) throw Failure("cannot start " + executable + ": " + std::strerror(error));
    return process;
}

class ProgramProcess;

/// The program that is running, if one is. Signal handlers and exit handlers can reach nothing but globals.
ProgramProcess* running_program = nullptr;

/// The process in which a program runs, and after it every program that it chains.
class ProgramProcess {
public:
    ProgramProcess(const SharedMemory& memory, const std::string& executable) : block_(memory.block()) {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) throw host_error();
        socket_ = Descriptor(ends[0]);
        process_ = start_program(executable, memory.file(), Descriptor(ends[1]));
        running_program = this;
    }

    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    ~ProgramProcess() {
        hang_up();
        running_program = nullptr;
    }

    /// Hangs up on a program that is still running, and gives it the time to clean up, as a closed window does.
    void hang_up() {
        if (process_ == 0) return;
        block_.attention = true;
        socket_ = Descriptor();
        wait();
    }

    /// Answers requests until the process ends; returns its wait status.
    int serve(FrontEnd& front_end) {
        Request request;
        while (receive(request, front_end)) {
            const int reply = answer(request, front_end);
            if (request.kind != Request::Kind::tone) send(socket_.number(), &reply, sizeof reply, MSG_NOSIGNAL);
        }
        return wait();
    }

private:
    bool receive(Request& request, FrontEnd& front_end) const {
        pollfd readable{socket_.number(), POLLIN, 0};
        while (poll(&readable, 1, frame_milliseconds) <= 0) front_end.keep_up();
        return recv(socket_.number(), &request, sizeof request, 0) == sizeof request;
    }

    static int answer(const Request& request, FrontEnd& front_end) {
        const std::chrono::milliseconds time(request.milliseconds);
        switch (request.kind) {
        case Request::Kind::wait_for_key: return front_end.wait_for_key();
        case Request::Kind::look_for_key: return front_end.look_for_key().value_or(wire::no_key);
        case Request::Kind::wait_for_answer: return front_end.wait_for_answer(request.key, time).value_or(wire::no_key);
        case Request::Kind::open_shell: return front_end.open_shell(std::string(request.directory.get())) ? 1 : 0;
        case Request::Kind::pause: front_end.pause(time); break;
        case Request::Kind::tone: front_end.tone(request.hertz, time); break;
        }
        return 0;
    }

    int wait() {
        int status = 0;
        while (waitpid(process_, &status, 0) < 0 && errno == EINTR) {
        }
        process_ = 0;
        return status;
    }

    SharedBlock& block_;
    Descriptor socket_;
    pid_t process_ = 0;
};

/// A library that gives up exits the process from deep inside, as the X libraries do when the display is lost. A
/// program that is saving must not be left to run on beside the next console: it is ended first.
void end_the_running_program() {
    if (running_program == nullptr) return;
    running_program->hang_up();
    _exit(static_cast<int>(Status::closed));
}

int run_program(const SharedMemory& memory, FrontEnd& front_end, const std::string& program) {
    const Drives drives(std::string(memory.block().root.get()), memory.block().directories);
    const auto executable = find_executable(drives, program);
    if (!executable) throw Failure("there is no program " + program + " in " + drives.current_directory());
    return ProgramProcess(memory, *executable).serve(front_end);
}

/// Fills in the shared state as the dead program's error trap would have; returns its error program.
std::string hand_crash_over(SharedBlock& block) {
    COMVAR state = block.load_state();
    state.ERRNUM = static_cast<int>(Fault::internal);
    state.ERRLINE = 0;
    state.FUNCODE = block.program_number;
    block.store_state(state);
    std::string error_program(block.error_program.get());
    block.error_program.set("");
    return error_program;
}

}  // namespace

SharedMemory::SharedMemory() : file_(memfd_create("vorentis", MFD_CLOEXEC)) {
    if (!file_ || ftruncate(file_.number(), sizeof(SharedBlock)) != 0) throw host_error();
    void* memory =
        mmap(nullptr, sizeof(SharedBlock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file_.number(), 0);
    if (memory == MAP_FAILED) throw host_error();
    block_ = new (memory) SharedBlock;
}

SharedMemory::~SharedMemory() { munmap(block_, sizeof(SharedBlock)); }

Status supervise(const SharedMemory& memory, FrontEnd& front_end, const std::string& program) try {
    std::atexit(end_the_running_program);
    SharedBlock& block = memory.block();
    int status = run_program(memory, front_end, program);
    while (WIFSIGNALED(status) && !block.error_program.get().empty()) {
        status = run_program(memory, front_end, hand_crash_over(block));
    }
    if (WIFSIGNALED(status)) throw Failure(std::string("error 51: a program died: ") + strsignal(WTERMSIG(status)));
    if (!block.failure.get().empty()) throw Failure(std::string(block.failure.get()));
    if (status != 0) throw Failure("a program ended with status " + std::to_string(WEXITSTATUS(status)));
    front_end.finish();
    return Status::normal;
} catch (const HangUp&) {
    return Status::closed;
}

}  // namespace vorentis::console
