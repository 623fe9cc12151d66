/*
 * Runs host commands for the tests, and reads and writes whole host files. A command starts in the
 * constructor with its output and errors going to two in-memory files, so it can write at length
 * without waiting for a reader. finish() collects the exit status first and then reads both files
 * from the start.
 */
#include "tests/support/host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorentis {

RunningCommand::RunningCommand(const std::vector<std::string>& command)
    : output_(memfd_create("output", MFD_CLOEXEC)), errors_(memfd_create("errors", MFD_CLOEXEC)) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&redirections, output_.number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, errors_.number(), STDERR_FILENO);

    start_ = std::chrono::steady_clock::now();
    const int failed = posix_spawnp(&process_, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (failed != 0) throw std::runtime_error("cannot run " + command[0]);
}

RunningCommand::~RunningCommand() {
    // finish() sets process_ to 0, so a command that has been waited for is not waited for again.
    if (process_ != 0) waitpid(process_, nullptr, 0);
}

ConsoleRun RunningCommand::finish() {
    int status = 0;
    waitpid(process_, &status, 0);
    process_ = 0;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start_;

    // The command wrote through duplicates of these descriptors, which share one file position, so
    // reading must first go back to the start.
    lseek(output_.number(), 0, SEEK_SET);
    lseek(errors_.number(), 0, SEEK_SET);
    // A command ended by signal 9 gives 128 + 9 = 137, as in a shell.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output_.read_all(), errors_.read_all(),
            taken.count()};
}

ConsoleRun run_command(const std::vector<std::string>& command) { return RunningCommand(command).finish(); }

std::string read_host_file(const std::string& path) {
    return access(path.c_str(), F_OK) == 0 ? Descriptor::open(path, O_RDONLY).read_all() : "";
}

void write_host_file(const std::string& path, const std::string& contents) {
    Descriptor::open(path, O_WRONLY | O_CREAT | O_TRUNC).write_all(contents);
}

}  // namespace vorentis
