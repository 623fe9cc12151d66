/*
 * Times KLFDAT as it generates the layers between control sections. The survey is stored once
 * before the loop, and a round counts as finished when the program hands over to KLCOOR.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "programs/klfdat/klfdat.h"
#include "tests/support/surveyed_job.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

/// Rolling ground of 40 points, with all nine layers measured at every tenth section and at the last.
void store_long_road(Workspace& work) {
    std::vector<SurveyedSection> sections;
    for (int index = 0; index < max_sections; ++index) {
        // With 999 sections these are 0, 10, up to 990, and 998, which makes 101.
        const bool control = index % 10 == 0 || index == max_sections - 1;
        SurveyedSection section{50.0 * index, {}, control ? SectionKind::control : SectionKind::regular};
        // A control section has the ground and nine layers under it, the others have the ground
        // alone.
        for (int surface = 0; surface < (control ? 10 : 1); ++surface) {
            Polyline& line = section.surfaces.emplace_back();
            for (int point = 0; point < 40; ++point) {
                // Each surface lies 3 below the one before, so the ninth layer is 27 below the
                // ground. The index shifts the wave, so neighbouring sections differ.
                line.push_back({5.0 * point - 100, 500 - 3 * surface + 2 * std::sin(0.3 * point + 0.1 * index)});
            }
        }
        sections.push_back(section);
    }
    store_survey(work, layered_project("PPPPAAAAA", {}, 120), sections);
}

void generate_9_layers_of_999_sections(benchmark::State& state) {
    Workspace work;
    store_long_road(work);
    for ([[maybe_unused]] const auto round : state) {
        if (work.run(KLFDAT, typing("GYE")).next != "KLCOOR") state.SkipWithError("the generation did not finish");
    }
    state.SetLabel("target 250 ms");
}
BENCHMARK(generate_9_layers_of_999_sections)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
