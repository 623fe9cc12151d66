/*
 * Drives the section list of KLFDAT and its layer generation with key scripts, then reads the
 * project back to check stations, outlines, free records and the section numbers left for KLCOOR.
 * The last group ends the input midway, lets disk changes fail and presses random keys, to show
 * that what was entered stays stored and readable. Stations and surfaces are built by level_road,
 * with differing layer heights that tell the sections apart.
 */
#include <gmock/gmock.h>

#include <random>

#include "programs/klfdat/klfdat.h"
#include "tests/support/surveyed_job.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SectionKind;

Polyline level(double elevation) { return {{-40, elevation}, {40, elevation}}; }

// Stations are 100, 200, 300 and so on. The ground is at 100 everywhere, but the layer is one
// lower in each section, from 95 down, so an outline still shows which section it belongs to after
// others were inserted or deleted.
std::vector<SurveyedSection> level_road(int count) {
    std::vector<SurveyedSection> sections;
    for (int index = 0; index < count; ++index)
        sections.push_back({100.0 * (index + 1), {level(100), level(95 - index)}});
    return sections;
}

std::vector<double> stations(Workspace& work) {
    std::vector<double> found;
    for (const XSECROW& section : read_project(work.files).sections) found.push_back(section.station);
    return found;
}

TEST(SectionList, PagesThroughThirtyStationsAtATime) {
    Workspace work;
    store_survey(work, layered_project("P"), level_road(31));
    // Ten stations stand in a column, on every second row from row 5. From 31 the keys lead back
    // by ten to 21 and by one to 20, which is the last of its column, in row 5 + 2 * 9 = 23.
    const Outcome outcome = work.run(KLFDAT, "key PGDN\nscreen last\nkey RIGHT LEFT UP\ntype P\nscreen first\ntype E");
    EXPECT_THAT(screen_row(outcome.screens.at("last"), 2), HasSubstr("PAGE  2 OF  2"));
    EXPECT_THAT(screen_row(outcome.screens.at("last"), 5), HasSubstr("► 31       3100.00"));
    EXPECT_THAT(screen_row(outcome.screens.at("first"), 23), HasSubstr("► 20       2000.00 p"));
    EXPECT_EQ(outcome.next, "KLMENU");
}

TEST(SectionList, TheChangedSectionsGoToKLCOORUnderTheNumbersTheyEndUpWith) {
    Workspace work;
    store_survey(work, layered_project("A", {"GRADE"}), level_road(4));
    const Outcome outcome = work.run(KLFDAT, "key DOWN DOWN" + typing(",E") + "key DOWN F2" + typing("DDYY") +
                                                 "key F1 HOME" + typing("DDY") + typing("AA") + "expect START OF FILE" +
                                                 typing("40,,0,99,EE") + typing("AA30,,0,98,EE") + "type E");
    EXPECT_THAT(stations(work), ElementsAre(30, 40, 200, 300, 400));
    EXPECT_EQ(outcome.next, "KLCOOR");
    // The numbers count from 1. Stations 300 and 400 were third and fourth when they were worked
    // on, moved up by one when 100 was deleted, and became fourth and fifth when 40 and 30 were
    // put in front. The two new sections have only ground and are not listed.
    EXPECT_EQ(work.get("SEC"), "4\r\n5\r\n");
    EXPECT_EQ(stored_outline(work, 1, 1), "0/99");
    EXPECT_EQ(stored_outline(work, 3, 2), "-40/93 40/93");
    EXPECT_EQ(stored_outline(work, 4, 2), "");
}

TEST(SectionList, ANewSectionNeedsTheGroundFirstAndRoomInTheList) {
    Workspace work;
    store_survey(work, layered_project("P"), level_road(1));
    work.run(KLFDAT, "type S\nkey F2\ntype A\nexpect THE TOP ORIGINAL SURFACE FIRST" + typing(" E"));
    store_survey(work, layered_project("P"), level_road(998));
    // The road ends at 99800 with 998 sections, so 99900 is the last one that fits and the next A
    // is refused.
    work.run(KLFDAT, "type A\nkey END" + typing("A99900,,0,1,EEA") + "expect THE LIMIT OF 999 CROSS-SECTIONS\ntype E");
    EXPECT_EQ(stations(work).size(), 999);
}

TEST(SectionList, DeletingTheOnlySurveySectionClearsItsFilesAndNoOthers) {
    Workspace work;
    Project survey = layered_project("P");
    survey.set = SectionSet::survey;
    store_survey(work, survey, level_road(1));
    // Of these three files only TMF goes with the last survey section; SEQ and RE1 must still be
    // there at the end.
    for (const char* code : {"SEQ", "RE1", "TMF"}) work.put(code, "0\r\n");
    work.state.FUNCODE = 2;
    // Declining the first shot of what would be the only section ends the program.
    EXPECT_EQ(work.run(KLFDAT, typing("DDYA500,,E")).next, "KLMENU");

    EXPECT_EQ(read_project(work.files, SectionSet::survey), survey);
    std::vector<std::string> names;
    for (const auto& [name, contents] : work.data_files()) names.push_back(name);
    EXPECT_THAT(names, ElementsAre("KLMODABC.DAT", "KLRE1ABC.DAT", "KLSDPABC.DAT", "KLSEQABC.DAT"));
}

TEST(Generation, InterpolatesAcrossAnEquationAndErasesWhatNoTwoControlsEnclose) {
    Workspace work;
    // Station 200 is also station 1000, so the way from the control at 100 to the one at 1300 is
    // 100 + 100 + 200 = 400, and not 1200.
    work.put("DEQ", "1\r\n200,1000\r\n");
    const std::vector<Polyline> stale{level(100), level(50), level(40)};
    store_survey(work, layered_project("AA"),
                 {{0, stale},
                  {100, {level(100), level(98), level(80)}, control},
                  {200, stale},
                  {1000, stale, phantom},
                  {1100, {{{-40, 96}, {40, 92}}}},
                  {1300, {level(100), level(90)}, control},
                  {1400, stale}});
    EXPECT_EQ(work.run(KLFDAT, typing("GYE")).next, "KLCOOR");
    EXPECT_EQ(work.get("SEC"), "-1\r\n");

    // The layer falls from 98 to 90 over these 400. A quarter of the way, at 200 and at 1000, it
    // is at 96; half way, at 1100, at 94, until the ground, 94 - x / 20, comes below it from
    // offset 0 on. The first and last sections lie outside the controls and lose the layer.
    const char* expected[]{
        "", "-40/98 40/98", "-40/96 -20/96 40/96", "-40/96 -20/96 40/96", "-40/94 0/94 40/92", "-40/90 40/90", ""};
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(stored_outline(work, index, 2), expected[index]) << index;
        // Only the control at 100 has this layer, so there is no second one to interpolate to: the
        // control keeps its own and the old outlines elsewhere are erased.
        EXPECT_EQ(stored_outline(work, index, 3), index == 1 ? "-40/80 40/80" : "") << index;
    }
}

TEST(Generation, WithoutControlsErasesEveryLayerButOnlyWhenConfirmed) {
    Workspace work;
    store_survey(work, layered_project("P"), level_road(2));
    EXPECT_EQ(work.run(KLFDAT, typing("G,E")).next, "KLMENU");
    EXPECT_EQ(stored_outline(work, 1, 2), "-40/94 40/94");
    work.run(KLFDAT, typing("GYE"));
    EXPECT_EQ(stored_outline(work, 1, 2), "");
    // The file of the layer is gone, so no freed record number may be left that refers to it.
    EXPECT_EQ(read_project(work.files).free_records[1], NEXTREC{});
    EXPECT_FALSE(work.files.exists("RE2"));
}

TEST(Generation, StopsWhenCuttingALayerDownWouldExceedMNOP) {
    Workspace work;
    Polyline furrows;
    // The ground zigzags between 100 and 90 with nine points. A layer at 95 would be cut at its
    // eight flanks and follow four bottoms, which with both ends makes 14 points where 10 are
    // allowed; the old outline at 80 must then remain.
    for (int index = 0; index < 9; ++index) furrows.push_back({-40.0 + 10 * index, index % 2 == 0 ? 100.0 : 90.0});
    const SurveyedSection measured{0, {level(100), level(95)}, control};
    store_survey(work, layered_project("A", {}, 10),
                 {measured, {50, {furrows, level(80)}}, {100, measured.surfaces, control}});
    const Outcome outcome = work.run(KLFDAT, typing("GY") + "expect UNABLE TO GENERATE" + typing(" E"));
    EXPECT_EQ(outcome.tones.size(), 1);
    EXPECT_EQ(stored_outline(work, 1, 2), "-40/80 40/80");
}

TEST(NothingLost, AClosedWindowKeepsEveryShotAndTheNextRunHasTheEndAreasRedone) {
    Workspace work;
    store_survey(work, layered_project("P", {"GRADE"}), level_road(2));
    const Outcome cut_short =
        work.run(KLFDAT, typing("DDY,A50,99,EEA") + "key END" + typing("A300,,0,97,EE400,,0,96,5,95,7"));
    // The keys run out in the middle of an entry, while the program waits for more. Only the
    // unfinished 7 is missing from what is stored.
    EXPECT_EQ(cut_short.next, "WAITING");
    EXPECT_THAT(stations(work), ElementsAre(200, 300, 400));
    EXPECT_EQ(stored_outline(work, 0, 1), "-40/100 40/100 50/99");
    EXPECT_EQ(stored_outline(work, 1, 1), "0/97");
    EXPECT_EQ(stored_outline(work, 2, 1), "0/96 5/95");

    // This run changes nothing itself, yet it must go to KLCOOR, because the interrupted one never
    // got there.
    EXPECT_EQ(work.run(KLFDAT, "type E").next, "KLCOOR");
    EXPECT_EQ(work.get("SEC"), "-1\r\n");
}

TEST(NothingLost, AFailingDiskLeavesEachStepDoneOrUndone) {
    // The scripts insert a section, add a shot, delete a section and generate layers. The controls
    // at both ends give the last one a section in between to work on.
    for (const char* keys : {"AA50,,0,97,EE", ",A50,99,EE", "DDY", "GY"}) {
        Workspace work;
        std::vector<SurveyedSection> road = level_road(3);
        road.front().kind = road.back().kind = control;
        store_survey(work, layered_project("P", {"GRADE"}), road);
        EXPECT_GT(work.fail_each_change([&] { return work.run(KLFDAT, typing(keys)); }), 1) << keys;
    }
}

TEST(NothingLost, RandomKeysNeverEndInAnErrorOrInAProjectThatCannotBeRead) {
    // Moves that appear twice are drawn twice as often.
    const std::vector<std::string> moves{"type A",      "type A",    "type D",    "type D",    "type Y",    "type P",
                                         "type C",      "type G",    "type T",    "type M",    "type S",    "type I",
                                         "type E",      "type Z",    "key F1",    "key F2",    "key F3",    "key UP",
                                         "key DOWN",    "key LEFT",  "key RIGHT", "key ENTER", "key ENTER", "key PGDN",
                                         "key CTRL-F1", "key SPACE", "key END"};
    for (unsigned seed = 0; seed < 40; ++seed) {
        Workspace work;
        work.block->screen.adapter = static_cast<Adapter>(seed % 3);
        // With at most ten points a surface, random entries can reach the limit too.
        store_survey(work, layered_project("PA", {"GRADE"}, 10), level_road(3));
        std::mt19937 random(seed);
        std::string script;
        for (int step = 0; step < 400; ++step) {
            // About one step in three types a number from -40 to 99, which serves as an offset or
            // as an elevation. The cast comes before the subtraction because the generator's
            // values are unsigned and would wrap below zero.
            const bool number = random() % 3 == 0;
            script += number ? typing(std::to_string(static_cast<int>(random() % 140) - 40) + ",")
                             : moves[random() % moves.size()] + "\n";
        }
        // The program is started again whenever the keys happen to end it.
        const auto keep_editing = [](Frame& frame) {
            // Ending the program is caught and starts it again, so the loop is left only by
            // another exception. Running out of keys gives WAITING; an error on the way would give
            // something else.
            for (;;) {
                try {
                    KLFDAT.work(frame);
                } catch (const ProgramEnd&) {
                }
            }
        };
        ASSERT_EQ(work.run_dialogue(keep_editing, script).next, "WAITING") << seed;

        const Project project = read_project(work.files);
        SectionReader reader(work.files, project);
        for (const XSECROW& section : project.sections) {
            for (const Polyline& points : reader.all_surfaces(section)) {
                // Equal offsets pass, as a vertical face may have them; an offset smaller than the
                // one before it does not.
                EXPECT_TRUE(std::ranges::is_sorted(points, {}, &SectionPoint::offset)) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace vorentis
