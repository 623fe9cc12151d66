#include "tests/support/host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace vorentis {

ConsoleRun run_command(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const Descriptor output(memfd_create("output", MFD_CLOEXEC));
    const Descriptor errors(memfd_create("errors", MFD_CLOEXEC));
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&redirections, output.number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, errors.number(), STDERR_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (failed != 0) throw std::runtime_error("cannot run " + command[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    lseek(output.number(), 0, SEEK_SET);
    lseek(errors.number(), 0, SEEK_SET);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output.read_all(), errors.read_all(),
            taken.count()};
}

std::string read_host_file(const std::string& path) {
    return access(path.c_str(), F_OK) == 0 ? Descriptor::open(path, O_RDONLY).read_all() : "";
}

void write_host_file(const std::string& path, const std::string& contents) {
    Descriptor::open(path, O_WRONLY | O_CREAT | O_TRUNC).write_all(contents);
}

}  // namespace vorentis
