#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "console/script.h"
#include "console/supervisor.h"
#include "tests/support/host.h"

namespace vorentis {

/// Times a real executable from its start to its end, under a console that is running already, as the user's is.
/// As a host run, it needs no menu after it. The counters are those of a run that starts a console too.
inline void time_whole_process(benchmark::State& state, Workspace& space, const std::string& program,
                               const std::string& script) {
    space.state.RUNMODE = 1;
    const ConsoleRun first = space.run_console(program, script);
    if (first.status != 0) return state.SkipWithError(first.errors.c_str());

    const console::SharedMemory memory;
    memory.block().root.set(space.root);
    memory.block().directories = space.block->directories;
    double with_console = 0;
    while (state.KeepRunning()) {
        memory.block().store_state({});
        console::Script keys(script, memory.block());
        const auto start = std::chrono::steady_clock::now();
        console::supervise(memory, keys, program);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        with_console += space.run_console(program, script).seconds;
    }
    state.counters["with_console_ms"] = {1000 * with_console, benchmark::Counter::kAvgIterations};

    // A child starts with the peak memory of its parent, so a small command has to stand between.
    const ConsoleRun measured = run_command({"time", "-f", "%M", build_folder() + "/bin/vorentis", "--root", space.root,
                                             "--script", space.root + "/script.keys", program});
    state.counters["peak_MB"] = leading_number(measured.errors) / 1024;
}

}  // namespace vorentis
