#include <benchmark/benchmark.h>

#include "programs/kltran/kltran.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

/// 999 sections of 200 points, one point a line, from the ASCII file through the intermediate one into the project.
void import_sections(benchmark::State& state) {
    Workspace space;
    space.disk.write("KLTRNSFR.LIB", "2\n\"\"\n\n\"COMMAS\"\nSSSSSSSSS,OOOOOOO,LLLLLLL\n");
    std::string survey;
    for (int section = 0; section < 999; ++section)
        for (int point = 0; point < 200; ++point)
            survey += masked("######.##,####.##,####.##\r\n", 25.0 * section, point - 99.75, 800 + point * 0.37);
    space.disk.write(R"(C:\DATA\SURVEY.TXT)", survey);

    while (state.KeepRunning()) {
        space.put("RDP", "0,40,1,0,0\nSURFACE,0,N,P\n1,1\n");
        const Outcome outcome =
            space.run(KLTRAN, "key DOWN ENTER\ntype SURVEY.TXT\nkey ENTER ENTER DOWN ENTER\ntype TE");
        if (outcome.next != "KLCOOR") state.SkipWithError(outcome.screen.c_str());
    }
    state.SetLabel("target 500 ms");
}
BENCHMARK(import_sections)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
