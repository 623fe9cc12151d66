/*
 * Types keys into the KLTEMP editors and reads back the template they store. Each test puts a
 * template into a project of its own, opens it, edits points or side slopes, and compares the
 * stored lines as text. Points read as offset, height and transition control, slopes as
 * ratio@depth. The last test types at random and asks only that whatever was stored can still be
 * read.
 */
#include <random>

#include "tests/programs/kltemp/template_project.h"

namespace vorentis::kltemp {
namespace {

// Heights are relative, and 3 on the last point marks the toe of the foreslope, which the check
// for missing toes relies on.
const TemplateLine lane_and_ditch{{0, 0, 1}, {10, -1, 2}, {20, -3, 3}};

TEST(PointEditor, EditsAddsAndDeletes) {
    struct Case {
        const char* name;
        std::string script;
        const char* left;
        const char* right;
    };
    const char* const old_left = "0,0,1 -10,-1,2 -20,-3,3";
    const char* const old_right = "0,0,1 10,-1,2 20,-3,3";
    // Moving a group shifts the points beyond by the same amount: -10,-1 to -12,-2 takes -20,-3 to
    // -22,-4. A new width alone keeps the grade, so half of 10 gives half of the fall, -.5. Values
    // typed after A are measured from the neighbouring point: -2,0 from -10,-1 gives -12,-1. The
    // centre is one point shared by both sides, so both expectations change with it.
    const std::vector<Case> cases{
        {"one point", "key RIGHT" + typing(",12,,7,"), old_left, "0,0,1 12,-1,7 20,-3,3"},
        {"a group", "key LEFT" + typing("G,-12,-2,,"), "0,0,1 -12,-2,2 -22,-4,3", old_right},
        {"the shared centre", typing(",-.5,"), "0,-.5,1 -10,-1,2 -20,-3,3", "0,-.5,1 10,-1,2 20,-3,3"},
        {"a new width at the old grade", "key LEFT" + typing(",-5,") + "key DOWN" + typing(",,"),
         "0,0,1 -5,-.5,2 -20,-3,3", old_right},
        {"inserted", typing("A") + "key LEFT LEFT" + typing("A-2,0,5,"), "0,0,1 -10,-1,2 -12,-1,5 -20,-3,3", old_right},
        {"appended", typing("A") + "key RIGHT RIGHT RIGHT" + typing("A2,0,,3,1,,E"), old_left,
         "0,0,1 10,-1,2 20,-3,3 22,-3,0 25,-2,0"},
        {"deleted", typing("DD,"), old_left, "0,0,1 20,-3,3"},
        {"not deleted", typing("DDN"), old_left, old_right},
        {"a side emptied and begun again", "key LEFT" + typing("DDYDDYA") + "key LEFT" + typing("A-7,0,3,E"),
         "0,0,1 -7,0,3", old_right},
        {"in the other detail", typing("CDDYC"), old_left, old_right},
    };
    for (const Case& each : cases) {
        TemplateProject project({}, {"GRADE"});
        project.store(1, template_of({lane_and_ditch}));
        project.edit("key ENTER\n" + each.script + "\ntype E");
        // Only the cut detail is compared, which is how the case that deletes in the other detail
        // shows that cut stays as it was.
        const auto lines = project.stored(1).surfaces[0][Detail::cut];
        EXPECT_EQ(text_of(lines[Side::left]), each.left) << each.name;
        EXPECT_EQ(text_of(lines[Side::right]), each.right) << each.name;
    }
}

TEST(PointEditor, ShowsTheCurrentPointAndQuitsWithoutSaving) {
    TemplateProject project({}, {"GRADE"});
    project.store(1, template_of({lane_and_ditch}));
    const FileContents before = project.data_files();
    const Outcome outcome = project.edit("key ENTER LEFT LEFT\nscreen point" + typing(",,,T") +
                                         "expect TOE OF FORESLOPE\nkey END\nexpect PAGE 4 OF 4" + typing("E9,Z") +
                                         "key PGUP" + typing("EDDYQY"));
    // The point is the left toe. Its slope is measured outward, so falling 2 over 10 reads as -5
    // and -20 % although the offsets are negative too.
    const std::string& screen = outcome.screens.at("point");
    EXPECT_THAT(screen_row(screen, 20), testing::EndsWith(" X =   -20.00   ΔX =   -10.00"));
    EXPECT_THAT(screen_row(screen, 22), testing::EndsWith("H/V=    -5.00   %S =   -20.00"));
    EXPECT_THAT(screen_row(screen, 23), testing::EndsWith("TRANSITION CONTROL TYPE:  3"));
    EXPECT_EQ(project.data_files(), before);
}

TEST(PointEditor, AppendingStopsAtFifteenPoints) {
    TemplateProject project({}, {"GRADE"});
    // Fourteen points with the centre leave room for one more. The second A has to be refused.
    TemplateLine line{{0, 0, 3}};
    while (line.size() < 14) line.push_back({line.back().x + 1, 0, 3});
    project.store(1, template_of({line}));
    std::string to_the_end = "key";
    // As many steps as there are points go past the last one, where A appends instead of
    // inserting.
    for (int step = 0; step < 14; ++step) to_the_end += " RIGHT";
    project.edit(typing(",A") + to_the_end + typing("A1,0,,A") + "expect LIMIT OF 15  POINTS\ntype E");
    EXPECT_EQ(project.stored(1).surfaces[0][Detail::cut][Side::right].size(), 15);
}

TEST(EndOfEditing, WarnsOfAnOpenSurfaceAndOfMissingToes) {
    TemplateProject project({}, {"PAVEMENT", "SUBGRADE"});
    // The pavement ends on the subgrade's point at 10,-1, so the template closes until that end is
    // moved to 9 in the fill detail. There the subgrade is at -.9, not -1.
    project.store(1, template_of({{{0, 1, 1}, {10, -1, 0}}, lane_and_ditch}));
    project.edit(typing(",C") + "key RIGHT" + typing(",9,,,CS") + "expect SUBGRADE       F2\nkey F2 RIGHT RIGHT" +
                 typing(",,,0,E") + "expect SURFACE DOES NOT CLOSE PROPERLY.  END ANYWAY? (Y/N) [N]" + typing(",") +
                 "expect DETAIL:  FILL\nexpect SURFACE: PAVEMENT\nexpect X =     9.00" + typing("EY") +
                 "expect YOU HAVE NOT INDICATED THE TOE\nkey SPACE");
    // The comma takes the default N and returns to the open surface. Only Y ends the edit, and the
    // template is then stored as it is, open and without a toe.
    EXPECT_EQ(text_of(project.stored(1).surfaces[0][Detail::fill][Side::right]), "0,1,1 9,-1,0");
}

TEST(SlopeEditor, EditsAddsAndDeletes) {
    struct Case {
        const char* name;
        std::string script;
        const char* slopes;
        int special_slopes;
    };
    const std::string two_more = typing("AY4,5,A,3,2,");
    // A single slope has depth 0. Once a second is added, the first one becomes the slope for any
    // depth, stored at 10000 and kept last, and the others are sorted by depth: 3@2 changed to 3@9
    // moves behind 4@5. Deleting down to one slope leaves it at 10000, not 0. Special slopes are
    // kept apart from this table and are not part of the limit of ten, which does count the
    // unlimited slope.
    const std::vector<Case> cases{
        {"a single slope", typing(",3,"), "3.0@0", 0},
        {"the single slope becomes the unlimited one", two_more, "3.0@2 4.0@5 2.0@10000", 0},
        {"a new depth sorts the table", two_more + typing(",,9,"), "4.0@5 3.0@9 2.0@10000", 0},
        // Worked by hand with the exchange sort: 4@3 is appended to 1@5 3@5 2@10000, and changes places first with
        // 1@5 and then 1@5 with the unlimited slope.
        {"equal depths", typing("AY1,5,A,3,5,A,4,3,"), "4.0@3 3.0@5 1.0@5 2.0@10000", 0},
        {"the unlimited slope is never deleted", two_more + "key LEFT LEFT" + typing("D") + "key LEFT" + typing("D,"),
         "3.0@2 2.0@10000", 0},
        {"back to a single slope", typing("AY4,5,DD,") + "expect          CUTSLOPE" + typing("D"), "2.0@10000", 0},
        {"special slopes from the lowest layer up",
         typing("AN") + "expect SLOPE IN ROCK" + typing("0,AN") + "expect SLOPE IN CLAY" + typing("1,A5,3,"),
         "5.0@3 2.0@10000", 2},
        {"the highest special slope goes first",
         typing("AN0,AN1,") + "key RIGHT" + typing("D") + "expect SLOPE IN CLAY" + typing("D,"), "2.0@0", 1},
        {"right-of-way control",
         typing("C") + "key DOWN DOWN" + typing(",4,2,A1,") + "key LEFT LEFT\nexpect MAXIMUM  CUTSLOPE",
         "4.0@10000 2.0@11000", 1},
        {"ten at most", typing("AN0,AN0,A1,1,A1,1,A1,1,A1,1,A1,1,A1,1,A1,1,A1,1,A1,1,A") + "expect LIMIT OF 10  SLOPES",
         "1.0@1 1.0@1 1.0@1 1.0@1 1.0@1 1.0@1 1.0@1 1.0@1 1.0@1 2.0@10000", 2},
        {"back to the hinge point", "key RIGHT\nexpect POINT EDIT", "2.0@0", 0},
    };
    for (const Case& each : cases) {
        TemplateProject project({"CLAY", "ROCK"}, {"GRADE"});
        project.store(1, template_of({lane_and_ditch}));
        // Two steps left reach the toe at -20, and the third goes on to the slopes beyond it.
        project.edit("key ENTER LEFT LEFT LEFT\nexpect SLOPE EDIT\n" + each.script + "\ntype E");
        const TEMPLATE design = project.stored(1);
        EXPECT_EQ(text_of(design.side_slopes[Detail::cut][Side::left]), each.slopes) << each.name;
        EXPECT_EQ(design.special_slopes[Side::left].size(), each.special_slopes) << each.name;
        // The right side must keep its slope, since the editing is all on the left.
        EXPECT_EQ(text_of(design.side_slopes[Detail::cut][Side::right]), "2.0@0") << each.name;
    }
}

TEST(Editors, RandomKeysNeverLeaveATemplateThatCannotBeRead) {
    // Repeated entries are drawn more often: ENTER has 3 chances in 32, D has 2.
    const std::vector<std::string> keys{"key ENTER", "key ENTER", "key ENTER", "key LEFT", "key RIGHT", "key RIGHT",
                                        "key UP",    "key DOWN",  "key F1",    "key F2",   "key F3",    "key ESC"};
    const std::string letters = "0123-.ACDDEFGNOSUYTZ";
    for (unsigned seed = 0; seed < 30; ++seed) {
        // The seeds are fixed and the numbers are used directly with a remainder, because the
        // standard fixes the output of mt19937 but not that of its distributions. A seed that
        // fails therefore fails again with the same keys.
        std::mt19937 random(seed);
        TemplateProject project({"ROCK"}, {"PAVEMENT", "SUBGRADE", "UNDERCUT", "OVERBREAK"});
        project.store(1, template_of({lane_and_ditch, lane_and_ditch, lane_and_ditch}));
        // Even seeds open the stored template; odd ones begin with guided entry of a new one, so
        // that both ways of working are covered.
        std::string script = seed % 2 == 0 ? typing(",") : typing("A2,NEW,0,9,-1,,SN,2,1,N1,C9,N2,C2,");
        for (int step = 0; step < 600; ++step) {
            const std::size_t choice = random() % (keys.size() + letters.size());
            script += (choice < keys.size() ? keys[choice] : "type " + letters.substr(choice - keys.size(), 1)) + "\n";
        }
        // The program starts again whenever the keys happen to end it.
        const auto again_and_again = [](Frame& frame) {
            // The loop has no exit of its own. It stops when the script runs out while the program
            // waits for a key, hence the WAITING expected below.
            for (;;) KLTEMP.work(frame);
        };
        EXPECT_EQ(project.run_dialogue(again_and_again, script).next, "WAITING") << seed;
        for (const TMPLREC& entry : read_template_list(project.files)) EXPECT_NO_THROW(project.stored(entry.number));
    }
}

}  // namespace
}  // namespace vorentis::kltemp
