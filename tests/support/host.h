#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/workspace.h"

namespace vorentis {

/// A host command, found on the PATH, that runs with no input while the test goes on.
class RunningCommand {
public:
    explicit RunningCommand(const std::vector<std::string>& command);
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;
    /// Waits for the command, should the test not have.
    ~RunningCommand();

    pid_t process() const { return process_; }
    /// Waits for it to end.
    ConsoleRun finish();

private:
    Descriptor output_;
    Descriptor errors_;
    pid_t process_ = 0;
    std::chrono::steady_clock::time_point start_;
};

/// Runs a host command, found on the PATH, with no input, and waits for it.
ConsoleRun run_command(const std::vector<std::string>& command);

/// Empty when the file is missing.
std::string read_host_file(const std::string& path);
void write_host_file(const std::string& path, const std::string& contents);

}  // namespace vorentis
