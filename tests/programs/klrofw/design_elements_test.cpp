// All four editors on one road, and from there through design processing.

#include <gmock/gmock.h>

#include "lib/design/processing_files.h"
#include "lib/frame/state_file.h"
#include "programs/klcoor/klcoor.h"
#include "programs/klcurv/klcurv.h"
#include "programs/kldtch/kldtch.h"
#include "programs/klrofw/klrofw.h"
#include "programs/kltloc/kltloc.h"
#include "tests/programs/klcoor/test_road.h"
#include "tests/programs/klrofw/roads.h"
#include "tests/support/host.h"
#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

/// Level ground at 100 along a road that turns right from running 500 to 1285.4. The stationing jumps forward by 600
/// at running 400, and back by 100 at running 1200.
void survey(Workspace& workspace) {
    TestRoad road;
    road.alignment = road_through({{5000, 5000}, {5000, 6000}, {6500, 6000}}, 500);
    road.equations = {{400, 1000}, {1800, 1700}};
    for (const double station : {0, 200, 400, 1000, 1200, 1500, 1800, 1700, 2000, 2300, 2500}) {
        road.add_section(station, {level(100)});
    }
    road.templates[1] = ditched_template();
    road.profile.clear();
    road.locations.clear();
    road.store(workspace);

    ProjectUpdate update(workspace.files);
    update.mirror(KLDAG, KLSAG);
    update.mirror(KLDEQ, KLSEQ);
    SAVELIST(update, {{1, "RURAL"}});
    update.commit();
}

class DesignElements : public testing::Test, protected Workspace {
protected:
    DesignElements() {
        survey(*this);
        run(KLCURV, typing("100,50,A0,94,1200,106,1750,N96,2500,111,EE"));
        run(KLDTCH, typing("A0,92,200,94,U1750,Y95,1750,N94.5,ESA0,97,200,97.5,EE"));
        run(KLTLOC, typing("A0,1,1750,Y1,N,2500,1,N,EE"));
        state.FUNCODE = 1;
        run(KLROFW, typing(",2,A0,60,1750,N60,Y,U2200,70,2500,30,N,ESA0,50,2500,50,Y,EE"));
    }
};

TEST_F(DesignElements, AreStoredAtRunningStations) {
    // Grades of 2 %, -1.538 % and 2 %: a crest of K = 50 and a sag of K = 100.
    EXPECT_EQ(get("VPI"), "4\r\n0,94,0\r\n600,106,176.9231\r\n1250,96,353.8462\r\n2000,111,0\r\n");
    EXPECT_EQ(get("DPI"), "5,2\r\n0,92\r\n200,94\r\n0,1000000\r\n1150,95\r\n1250,94.5\r\n0,97\r\n200,97.5\r\n");
    EXPECT_EQ(get("TLC"), "3\r\n0,1,0\r\n1150,1,0\r\n2000,1,0\r\n");
    EXPECT_EQ(get("ROW"),
              "5,2,2,2,1\r\n0,60,0\r\n1250,60,1\r\n0,100000,0\r\n1700,70,0\r\n2000,30,0\r\n0,50,0\r\n2000,50,1\r\n");
}

TEST_F(DesignElements, AreProcessedThroughToTheErrorList) {
    state.FUNCODE = 3;
    const std::string list = root + "/errors.txt";
    const ConsoleRun processed =
        run_console("KLROFW", range_keys(0, 2500) + "expect ERROR MESSAGES\nscreen " + list + "\ntype EN" + leave_menu);
    ASSERT_EQ(processed.status, 0) << processed.errors;

    std::vector<RightOfWayWidths> widths(8, {60, 50});
    widths.insert(widths.end(), {{unrestricted_offset, 50}, {56.66667, 50}, {30, 50}});
    EXPECT_EQ(read_right_of_way_offsets(files)->sections, widths);

    // Error 2: the right ditch starts above the road. Error 4: the last fill needs 34 feet on the left.
    const std::string screen = read_host_file(list);
    EXPECT_THAT(screen_row(screen, 3), testing::HasSubstr("STATION     LT   RT     LT   RT     LT   RT     LT   RT"));
    EXPECT_THAT(screen_row(screen, 5), testing::ContainsRegex(" 0.00 {23}X +║"));
    EXPECT_THAT(screen_row(screen, 7), testing::ContainsRegex(" 2500.00 {42}X +║"));
    EXPECT_THAT(screen_row(screen, 9), testing::Not(testing::HasSubstr("X")));
}

TEST_F(DesignElements, AreDesignedWhileAnEditHasLeftEndAreasToRenew) {
    put("SEC", "-1\r\n");
    state.FUNCODE = 3;
    ASSERT_EQ(run(KLROFW).next, "KLCOOR");
    EXPECT_EQ(run(KLCOOR, range_keys(0, 2500) + "expect ERROR MESSAGES\ntype EN").next, "KLMENU");
    const Project project = read_project(files);
    EXPECT_TRUE(project.sections.back().has_data(project.design_surface(1)));
    EXPECT_FALSE(files.exists("SEC"));
}

/// One section on level ground at 100, designed at 104: a fill of 4 (24 + 32) / 2 = 128. The profile is then raised
/// to 106, for a fill of 6 (24 + 48) / 2 = 216, and an edit leaves every section's end areas to renew.
class RaisedRoad : public testing::Test, protected Workspace {
protected:
    RaisedRoad() {
        TestRoad road;
        road.profile = {{0, 104}, {100000, 104}};
        road.add_section(100, {level(100)});
        road.store(*this);
        run(KLCOOR, range_keys(0, 1000));
        EXPECT_EQ(fill(), 128);

        ProjectUpdate update(files);
        write_profile(update, {{0, 106}, {100000, 106}}, {});
        request_all_end_areas(update);
        update.commit();
        state.RUNMODE = 1;
        state.FUNCODE = 3;
    }

    float fill() { return stored_areas(*this, KLTDV).second; }
};

TEST_F(RaisedRoad, IsDesignedAfreshWhenAHostAsksToProcessTheDesignElements) {
    ASSERT_EQ(run(KLROFW).next, "KLCOOR");
    EXPECT_EQ(run(KLCOOR, range_keys(0, 1000)).next, "DOS");
    EXPECT_EQ(fill(), 216);
    EXPECT_FALSE(files.exists(KLSEC));
}

TEST_F(RaisedRoad, OnlyHasItsEndAreasRenewedWhenAHostStartsTheDesignRunItself) {
    // The function in the state file is the host's, not a request that came through KLROFW.
    disk.write(KLCOMVAR, state_line(state));
    state.OKMARK.clear();
    EXPECT_EQ(run(KLCOOR).next, "DOS");
    EXPECT_EQ(fill(), 128);
    EXPECT_FALSE(files.exists(KLSEC));
}

}  // namespace
}  // namespace vorentis
