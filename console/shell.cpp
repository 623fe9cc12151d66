#include "console/shell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace vorentis::console {
namespace {

[[noreturn]] void become_shell(const std::string& directory) {
    const char* chosen = std::getenv("SHELL");
    const char* shell = chosen != nullptr && *chosen != '\0' ? chosen : "/bin/sh";
    if (chdir(directory.c_str()) == 0) execlp(shell, shell, nullptr);
    std::perror(shell);
    _exit(127);
}

/// Keeps a signal from the console for as long as it lives.
class Ignored {
public:
    explicit Ignored(int signal) : signal_(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(signal, &ignore, &before_);
    }
    ~Ignored() { sigaction(signal_, &before_, nullptr); }

private:
    int signal_;
    struct sigaction before_ {};
};

}  // namespace

bool run_shell(const std::string& directory, const std::function<void()>& meanwhile) {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return false;
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground >= 0 && foreground != getpgrp()) return false;
    std::printf("Type exit to return.\n");
    std::fflush(stdout);
    const pid_t shell = fork();
    if (shell < 0) return false;
    if (shell == 0) become_shell(directory);

    // Ctrl+C is meant for the shell, and a shell that is killed does not give the terminal back.
    const Ignored interrupt(SIGINT), quit(SIGQUIT), background_output(SIGTTOU);
    while (true) {
        const pid_t ended = waitpid(shell, nullptr, meanwhile ? WNOHANG : 0);
        if (ended > 0 || (ended < 0 && errno != EINTR)) break;
        if (meanwhile) meanwhile();
    }
    tcsetpgrp(STDIN_FILENO, getpgrp());
    return true;
}

}  // namespace vorentis::console
