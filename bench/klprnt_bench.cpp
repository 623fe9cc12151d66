/*
 * Times the KLPRNT listing of a full project. Every section has the same ground line, and the
 * survey is stored once before the loop.
 */
#include <benchmark/benchmark.h>

#include "programs/klprnt/klprnt.h"
#include "tests/support/surveyed_job.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

void print_999_sections_of_40_points_with_rod_readings(benchmark::State& state) {
    Polyline ground;
    for (int point = 0; point < 40; ++point) ground.push_back({5.13 * point - 100, 500 + 0.37 * point});
    std::vector<SurveyedSection> sections;
    for (int index = 0; index < max_sections; ++index) {
        // There are as many readings as ground points, 40, and 520 lies above the highest of
        // those, 500 + 0.37 * 39 = 514.43.
        sections.push_back({50.0 * index, {ground}, SectionKind::regular, std::vector<double>(40, 520)});
    }
    Workspace work;
    store_survey(work, layered_project(""), sections);
    for ([[maybe_unused]] const auto round : state) {
        if (work.run(KLPRNT, typing(",0,99999,Y")).next != "KLMENU") state.SkipWithError("the listing did not finish");
    }
    state.SetLabel("target 100 ms");
}
BENCHMARK(print_999_sections_of_40_points_with_rod_readings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
