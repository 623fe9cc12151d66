/*
 * Drives KLLAYR with scripted keys in a scratch Workspace and checks the data files, the screens
 * and the name of the next program. The first three tests build their own project. The rest share
 * MeasuredRoad, whose constructor stores a road and runs KLCOOR, so that end areas exist before
 * the layers are edited. Its helpers surfaces() and volume() then read the result back, by surface
 * name and through klquan's own dialogue, so that an edit which moves a surface without its data,
 * colour or areas shows as a difference.
 */
#include "programs/kllayr/kllayr.h"

#include <gtest/gtest.h>

#include "lib/design/right_of_way_hand_over.h"
#include "lib/frame/state_file.h"
#include "lib/project/plot_settings.h"
#include "lib/project/surface_modes.h"
#include "programs/klcoor/klcoor.h"
#include "programs/klquan/set_up.h"
#include "programs/klquan/stored_areas.h"
#include "tests/programs/klcoor/test_road.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

TEST(Libraries, ANewProjectByKeys) {
    Workspace space;
    const Outcome outcome = space.run(
        KLLAYR, typing("60,,TOPSOIL,-10,S,A") + "key DOWN\ntype A" + typing("ROCK,,20,,N,A,*") + "screen originals" +
                    typing("NASUBGRADE,UNDERCUT,*A") + "key DOWN" + typing("AYA") +
                    "key UP UP\ntype A\ntype OVERBREAK\nkey ENTER\nexpect MUST BE THE LAST" + typing("PAVING,E"));
    EXPECT_EQ(screen_row(outcome.screens.at("originals"), 7),
              " ║  ►  2    ROCK                   20             NORMAL         ABSOLUTE     ║");
    // After the 60 typed first come the 2 materials and 4 design surfaces, and then their names in
    // list order. The 85 characters end just inside the line after OVERBREAK.
    EXPECT_EQ(space.get("RDP").substr(0, 85),
              "0,60,2,4,0\r\nTOPSOIL,-10,S,P\r\nROCK, 20,N,A\r\nPAVING\r\nSUBGRADE\r\nUNDERCUT\r\nOVERBREAK\r\n 1 ");
    EXPECT_EQ(space.get("MOD").substr(0, 36), "1,-1,1,0,0\r\n1,-1,1,1,1\r\n1,-1,1,0,0\r\n");
}

TEST(Libraries, ANameTakesNoCommaOrQuoteAndSaysWhy) {
    struct Case {
        std::string typed, reason;
    };
    const Case cases[]{
        {"SAND,G", "NO COMMA IN A NAME: THE PROJECT FILE WOULD SPLIT THE NAME THERE"},
        {"SAND\"G", "NO QUOTE IN A NAME: THE PROJECT FILE COULD NOT READ THE NAME BACK"},
    };
    for (const Case& name : cases) {
        SCOPED_TRACE(name.typed);
        Workspace space;
        // The name goes in with a plain type command because typing() uses commas to part the
        // entries, and here the comma itself must reach the name field. The refused character is
        // dropped while the G after it is still taken, so both cases leave SANDG.
        const Outcome outcome =
            space.run(KLLAYR, typing("60,,") + "type " + name.typed + "\nscreen typed" + typing(",-10,S,*E"));
        const std::string& typed = outcome.screens.at("typed");
        EXPECT_NE(screen_row(typed, 5).find("1   [SANDG         ]"), std::string::npos) << typed;
        EXPECT_NE(screen_row(typed, 25).find(name.reason), std::string::npos) << typed;
        EXPECT_EQ(space.get("RDP").substr(0, 25), "0,60,1,0,0\r\nSANDG,-10,S,P");
    }
}

TEST(Libraries, SpecialSlopesStayWithTheirMaterials) {
    struct Case {
        std::string keys;
        std::vector<double> left, right;
    };
    const std::string added = typing("ANEW,0,N,P,");
    // Slopes count upward from the lowest material: on the right 1.25 belongs to ROCK and 0.75 to
    // SHALE. A material added at the cursor copies the slope found there, so adding at ROCK gives
    // 1.25, 1.25, 0.75, while adding at SOIL, which has none, changes nothing. Deleting ROCK
    // leaves only SHALE's 0.75.
    const Case cases[]{
        {"type A\n" + added, {1.25}, {1.25, 0.75}},
        {"type A\nkey DOWN DOWN\n" + added, {1.25}, {1.25, 0.75, 0.75}},
        {"type A\nkey DOWN DOWN DOWN\n" + added + "type *\n", {1.25, 1.25}, {1.25, 1.25, 0.75}},
        {"key DOWN DOWN\ntype DDY\n", {1.25}, {1.25}},
        {"key DOWN DOWN DOWN\ntype DDY\n", {}, {0.75}},
    };
    TestRoad road({{"SOIL"}, {"CLAY"}, {"SHALE"}, {"ROCK"}});
    road.templates[1].special_slopes = {{{{1.25}, {1.25, 0.75}}}};
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.keys);
        Workspace space;
        space.run(KLLAYR, typing(",AANEW,0,N,P,NEW,0,N,P,NEW,0,N,P,*NANEW,*E"));
        road.store(space);
        space.put("TMP", "1\r\n1,\"ROAD\"\r\n");
        ASSERT_EQ(space.run(KLLAYR, edit.keys + "type E").next, "KLMENU");
        const TEMPLATE design = READTEMP(space.files, 1, {1, read_project(space.files).NO});
        EXPECT_EQ(design.special_slopes[Side::left], edit.left);
        EXPECT_EQ(design.special_slopes[Side::right], edit.right);
    }
}

/// Level layers under a pavement and an undercut, with two actual surfaces and all their end areas.
class MeasuredRoad : public testing::Test {
protected:
    MeasuredRoad() {
        TestRoad road({{"SOIL"}, {"CLAY"}, {"ROCK"}}, {"TOP", "BASE", "SUBGRADE", "UNDERCUT"}, {"MAY", "JUNE"});
        for (const double station : {0, 100}) {
            Polyline ground;
            for (int offset = -60; offset <= 60; offset += 10) ground.push_back({1.0 * offset, 110});
            // In order: the tops of SOIL, CLAY and ROCK, then TOP to UNDERCUT, then MAY and JUNE.
            // The design levels are 20 wide, so ROCK from 103 down to SUBGRADE at 100 has an area
            // of 3 * 20 = 60. The ground has 13 points, which the test on MNOP relies on.
            road.add_section(station, {ground, level(107), level(103), level(102, 10), level(101.5, 10), level(100, 10),
                                       level(99, 10), level(108, 10), level(104, 10)});
        }
        road.store(space);
        ProjectUpdate update(space.files);
        std::vector<MODEREC> modes;
        // Each surface gets a colour of its own, so a colour that does not move with its surface
        // is noticed.
        for (int surface = 1; surface <= 9; ++surface) modes.push_back({surface + 1});
        write_modes(update, modes);
        write_plot_settings(update, default_plot_settings(road.project, true));
        update.write("SEC", "-1");
        update.write("TMF", "40");
        update.commit();
        space.run(KLCOOR);
    }

    /// The points and the colour of each surface that has data, by its name.
    std::map<std::string, std::pair<Polyline, int>> surfaces() {
        const Project project = read_project(space.files);
        std::map<std::string, std::pair<Polyline, int>> found;
        // A surface without data at the second section is left out, so newly added layers do not
        // disturb a comparison with the map taken before.
        for (int surface = 1; surface <= project.NS(); ++surface)
            if (project.sections[1].has_data(surface))
                found[project.surface(surface).name] = {stored_points(space, 1, surface),
                                                        read_modes(space.files, project)[surface - 1].colour};
        return found;
    }

    /// Cut plus fill in cubic feet, of the surfaces and materials that the keys mark.
    double volume(const std::string& marking) {
        klquan::Volumes volumes;
        const auto calculate = [&](Frame& frame) {
            klquan::Job job = klquan::choose_what_to_measure(frame);
            RANGEOPT(frame, job, klquan::Output::screen);
            volumes = measure(frame.files, frame.state, job);
        };
        space.run_dialogue(calculate, "key " + marking + '\n' + range_keys(0, 100) + "type N");
        // There are 27 cubic feet in a cubic yard; rounding removes what the division left over,
        // so the tests can compare with whole numbers.
        return std::round(27 * (volumes.tail.sum_cut + volumes.tail.sum_fill));
    }

    Workspace space;
};

TEST_F(MeasuredRoad, OtherSurfacesAndTheirVolumesOutliveEveryChange) {
    auto expected = surfaces();
    space.put("SDP", space.get("RDP"));
    space.put("SE3", "the survey's rock");
    // In each class one surface goes and two come, at the front and at the end.
    const std::string last = "key DOWN DOWN DOWN DOWN\n";
    const std::string keys = typing("AANEW,0,N,P,AANEWER,0,N,P,") + "key DOWN DOWN\ntype DDY\ntype A\n" + last +
                             typing("ALAST,0,N,P,*N") + "key UP UP UP UP" + typing("DDYAAONE,AATWO,N") +
                             typing("DDYAAJULY,A") + last + typing("AAUGUST,*E");
    EXPECT_EQ(space.run(KLLAYR, keys).next, "KLMENU");
    for (const char* deleted : {"CLAY", "TOP", "MAY"}) expected.erase(deleted);
    EXPECT_EQ(surfaces(), expected);
    // ROCK was material 3; two materials came in before it and CLAY went, so its survey file must
    // now be number 4.
    EXPECT_EQ(space.get("SE4"), "the survey's rock");
    EXPECT_EQ(read_project(space.files, SectionSet::survey).surfaces, read_project(space.files).surfaces);
    EXPECT_FALSE(space.files.exists("TMF"));

    const std::string rock = " SPACE ENTER DOWN DOWN DOWN SPACE ENTER";
    // SUBGRADE now follows ONE, TWO and BASE, and ROCK follows NEW, NEWER and SOIL, so three steps
    // down reach each of them in its list.
    EXPECT_EQ(volume("DOWN DOWN DOWN" + rock), 20 * 3 * 100);
    EXPECT_EQ(stored_areas(space, KLUCV).materials[3].area, 20);
    EXPECT_EQ(stored_areas(space, KLAV(2)).materials[0].area, 20);
    const PAVEREC pavement = read_pavement(space.files.read_records(KLDPV, PAVEREC::length(5)), 2, 3);
    // The two new layers are empty, and BASE keeps its area from 101.5 down to 100, which is 1.5 *
    // 20 = 30.
    EXPECT_EQ(pavement.layers, (std::vector<EndArea>{{}, {}, {30, 0}}));
}

TEST_F(MeasuredRoad, AFailingDiskLeavesTheOldProjectOrTheNew) {
    EXPECT_GT(space.fail_each_change([&] { return space.run(KLLAYR, "type DDYN\nkey UP\ntype DDYNDDYE"); }), 20);
    space.state.FUNCODE = 2;
    EXPECT_GT(space.fail_each_change([&] {
        space.state.FUNCODE = 2;
        return space.run(KLLAYR, typing("50,"));
    }),
              20);
}

TEST_F(MeasuredRoad, ChangingMNOPCutsShotsOnlyWhenAsked) {
    const auto before = surfaces();
    space.state.FUNCODE = 2;
    space.run(KLLAYR, typing("13,"));
    // A limit of 13 is just enough for the ground's 13 points, so no shot may go.
    EXPECT_EQ(surfaces(), before);
    EXPECT_EQ(space.get("TMF"), "13\r\n");
    EXPECT_EQ(volume("DOWN DOWN SPACE ENTER SPACE ENTER"), 20 * 3 * 100);

    const FileContents files = space.data_files();
    // Enter alone at the question declines the cut and must leave the files as they were; only Y
    // shortens the ground to ten points.
    space.run(KLLAYR, typing("10,") + "expect HAS 13 POINTS\nkey ENTER");
    EXPECT_EQ(space.data_files(), files);
    space.run(KLLAYR, typing("10,Y"));
    EXPECT_EQ(stored_points(space, 0, 1).size(), 10U);
}

TEST_F(MeasuredRoad, TemplatesAllowNewNamesButNoNewShape) {
    space.put("TMP", "1\r\n1,\"ROAD\"\r\n");
    FileContents files = space.data_files();
    space.run(KLLAYR, "type NA\nexpect YOU HAVE TEMPLATES\ntype D\nexpect YOU HAVE TEMPLATES\nkey DOWN DOWN DOWN" +
                          typing(",OVERBREAK,") + "expect RENAME TO OR FROM" + typing("UNDERCUT 2,E"));
    // The new name in RDP is the one difference allowed: adding, deleting and renaming to
    // OVERBREAK are refused while a template exists.
    files["KLRDPABC.DAT"] = space.get("RDP");
    EXPECT_EQ(space.data_files(), files);

    space.run(KLLAYR, "key DOWN" + typing(",,,,A,E"));
    EXPECT_FALSE(space.files.exists("TMF"));
}

TEST_F(MeasuredRoad, ANewEarthworkSurfaceIsMeasuredAfresh) {
    EXPECT_EQ(space.run(KLLAYR, "type N\nkey DOWN DOWN\ntype DDYE").next, "KLCOOR");
    space.run(KLCOOR);
    // With SUBGRADE deleted, BASE takes its place as the earthwork surface, so ROCK is cut from
    // 103 to 101.5 only.
    EXPECT_EQ(stored_areas(space, KLTDV).materials[2].area, 20 * 1.5);
}

TEST_F(MeasuredRoad, IsOnlyMeasuredAfterAHostRunThatFollowsADesignRun) {
    // The state file still holds the function of the design run that the host asked for last.
    space.state.RUNMODE = 1;
    space.state.FUNCODE = process_design_elements;
    space.disk.write(KLCOMVAR, state_line(space.state));
    space.state.OKMARK.clear();
    EXPECT_EQ(space.run(KLLAYR, "type N\nkey DOWN DOWN\ntype DDYE").next, "KLCOOR");
    // The host's run passes through KLCOOR like an interactive one but ends in DOS, and the areas
    // must still be the new ones.
    EXPECT_EQ(space.run(KLCOOR).next, "DOS");
    EXPECT_EQ(stored_areas(space, KLTDV).materials[2].area, 20 * 1.5);
}

}  // namespace
}  // namespace vorentis
