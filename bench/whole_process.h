#pragma once

#include <benchmark/benchmark.h>

#include "tests/support/host.h"

namespace vorentis {

/// Times a real executable from the start of the console to its end. As a host run, it needs no menu after it.
inline void time_whole_process(benchmark::State& state, Workspace& space, const std::string& program,
                               const std::string& script) {
    space.state.RUNMODE = 1;
    while (state.KeepRunning()) {
        const ConsoleRun run = space.run_console(program, script);
        if (run.status != 0) state.SkipWithError(run.errors.c_str());
        state.SetIterationTime(run.seconds);
    }

    // A child starts with the peak memory of its parent, so a small command has to stand between.
    const ConsoleRun measured = run_command({"time", "-f", "%M", build_folder() + "/bin/vorentis", "--root", space.root,
                                             "--script", space.root + "/script.keys", program});
    state.counters["peak_MB"] = leading_number(measured.errors) / 1024;
}

}  // namespace vorentis
