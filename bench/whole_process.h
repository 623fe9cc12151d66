#pragma once

#include <benchmark/benchmark.h>

#include "tests/programs/klcoor/test_road.h"

namespace vorentis {

/// Times a real executable from the start of the console to its end. As a host run, it needs no menu after it.
inline void time_whole_process(benchmark::State& state, Workspace& space, const std::string& program,
                               const std::string& script) {
    space.state.RUNMODE = 1;
    while (state.KeepRunning()) {
        const ConsoleRun run = space.run_console(program, script);
        if (run.status != 0) state.SkipWithError(run.errors.c_str());
        state.SetIterationTime(run.seconds);
        state.counters["peak_MB"] = run.peak_kilobytes / 1024.0;
    }
}

}  // namespace vorentis
