/*
 * Times KLDTMP on a long surveyed route with a design line beside it. The survey, the project and
 * the design route are written once, and their files are put back before each round, so that every
 * round starts from the same data.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "programs/kldtmp/kldtmp.h"
#include "tests/lib/stations/surveyed_project.h"

namespace vorentis {
namespace {

double rolling_ground(PlanPoint point) { return 300 + 9 * std::sin(point.east / 23) + 6 * std::cos(point.north / 31); }

/// 999 survey sections of 16 points become 999 design sections, some way to the side. Beyond 75 the centre line
/// is off the model, which is the slower search.
void process_alignment(benchmark::State& state) {
    Workspace work;
    const Route survey = straight({0, 0}, {0, 49'900});
    std::vector<double> offsets(16);
    // The 16 offsets run from -75 to -75 + 10 * 15 = 75.
    for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = -75.0 + 10.0 * i;
    write_survey_route(work, survey);
    edit_sections(work, empty_project(40), [&](Project& project, SectionStore& store) {
        for (int i = 0; i < max_sections; ++i)
            store.write(project.sections.emplace_back(project.blank_section(50.0 * i)), ground_surface,
                        shots_at(survey, 50.0 * i, offsets, rolling_ground));
    });
    const double side = static_cast<double>(state.range(0));
    // The line drifts 20 sideways: with 10 it runs from 10 to 30, within the shots, and with 200
    // from 200 to 220, outside them.
    write_route(work, straight({side, 17}, {side + 20, 49'890}), KLNAG, KLNEQ);
    const FileContents before = work.data_files();

    for ([[maybe_unused]] const auto round : state) {
        // Restoring the files is no part of the program's work, so the clock stands still
        // meanwhile.
        state.PauseTiming();
        work.restore(before);
        state.ResumeTiming();
        work.run(KLDTMP, "type 50\nkey ENTER\ntype P");
    }
    if (!work.files.exists("SDP") || read_project(work.files).NX() != max_sections)
        state.SkipWithError("not processed");
    state.SetLabel("target 100 ms");
}
BENCHMARK(process_alignment)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
