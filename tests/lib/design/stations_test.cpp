/*
 * Checks how stations that an equation repeats or skips become running distances, and which
 * sections a typed range then picks. The question and range tests share one pair of equations:
 * station 1020 lies at running 1020 before the first equation and at 1070 after it, while 1300
 * does not exist. Each dialogue runs in a new Workspace whose script supplies the keys. The last
 * two tests use surfaces and equations of their own.
 */
#include <gmock/gmock.h>

#include "lib/design/centre_line_ground.h"
#include "lib/design/station_questions.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A step back at running 1050, and a step forward at running 1250.
const Equations equations{{1050, 1000}, {1200, 1500}};

TEST(StationQuestion, IsAskedOnlyInAnOverlapAndTakesOnlyYesOrNo) {
    const struct {
        double equated;
        const char* script;
        double running;
    } cases[] = {{990, "", 990},
                 {1020, "expect DOES STATION    1020.00 OCCUR BEFORE EQUATION # 1 (Y/N)\nkey ENTER\ntype Y", 1020},
                 {1020, "expect (EQUATION # 1 -    1050.00 BACK =    1000.00 AHEAD)\ntype N", 1070},
                 {1600, "", 1350}};
    for (const auto place : {QuestionPlace::command_line, QuestionPlace::under_range, QuestionPlace::pop_up}) {
        for (const auto& c : cases) {
            double running = 0;
            const Outcome outcome = Workspace().run_dialogue(
                [&](Frame& frame) { running = EQASK(frame, equations, c.equated, place); }, c.script);
            EXPECT_EQ(running, c.running);
            // The question must also be gone from the screen once it is answered, wherever it was
            // shown.
            EXPECT_THAT(outcome.screen, Not(HasSubstr("EQUATION")));
        }
    }
}

TEST(StationRange, ChoosesSectionsOnTheRightSideOfEachEquation) {
    // In running distance these are 950, 1020, 1050, 1050, 1070, 1250, 1250 and 1350. A span holds
    // the first index and the one after the last, so Y1020 to N1020 covers running 1020 to 1070
    // and gives {1, 5}. A range that runs backwards gives an empty span, {7, 7}.
    const std::vector<double> sections{950, 1020, 1050, 1000, 1020, 1200, 1500, 1600};
    const struct {
        const char* script;
        SectionSpan expected;
    } cases[] = {
        {"type 0\nkey ENTER\ntype 9999\nkey ENTER", {0, 8}},
        {"type 1020\nkey ENTER\ntype Y1020\nkey ENTER\ntype N", {1, 5}},
        {"type 1000\nkey ENTER\ntype N1200\nkey ENTER", {3, 6}},
        {"type 1050\nkey ENTER\ntype Y1050\nkey ENTER\ntype Y", {2, 3}},
        {"key ENTER\ntype 1300\nkey ENTER\ntype 1500\nkey ENTER", {6, 7}},  // from a station that is skipped
        {"type 960\nkey ENTER\ntype 1400\nkey ENTER", {1, 6}},              // and to one
        {"type 1600\nkey ENTER\ntype 950\nkey ENTER", {7, 7}},
    };
    for (const auto& c : cases) {
        SectionSpan span;
        Workspace().run_dialogue(
            [&](Frame& frame) {
                span = sections_in_range(equations, sections, *ask_station_range(frame, equations, 29));
            },
            c.script);
        EXPECT_EQ(span, c.expected) << c.script;
    }
}

TEST(PhantomWarning, EndsTheProgramWhenAnEquationLacksASection) {
    Project project = empty_project(10);
    // The back station 1050 has its section but the ahead station 1000 has none, which is enough
    // for the warning.
    for (const double station : {950, 1050, 1010}) project.sections.push_back(project.blank_section(station));
    const Outcome outcome = Workspace().run_dialogue(
        [&](Frame& frame) {
            running_sections_or_warn(frame, {{1050, 1000}}, project);
        },
        "expect ON THE SURVEY ALIGNMENT.  IF YOU\nkey SPACE");
    EXPECT_EQ(outcome.next, "KLMENU");
}

TEST(CentreLineGround, InterpolatesProlongsOrHasNoElevation) {
    // The elevation is wanted at offset 0: from -10 to 30 the ground rises 8, so a quarter of the
    // way gives 102. A surface wholly to the right is prolonged to 0, one wholly to the left gives
    // nothing, and a vertical one gives its first point.
    const std::pair<Polyline, std::optional<double>> cases[] = {
        {{{-10, 100}, {30, 108}}, 102}, {{{-10, 100}, {0, 105}, {10, 90}}, 105},
        {{{0, 100}, {10, 90}}, 100},    {{{10, 101}, {20, 102}}, 100},
        {{{5, 101}, {5, 102}}, 101},    {{{-20, 100}, {-10, 100}}, std::nullopt},
    };
    for (const auto& [surface, elevation] : cases) EXPECT_EQ(centre_line_elevation(surface, 0.001), elevation);
}

}  // namespace
}  // namespace vorentis
