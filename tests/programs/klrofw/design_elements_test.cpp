// All four editors on one road, and from there through design processing.

#include <gtest/gtest.h>

#include <cmath>

#include "lib/alignment/alignment_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/templates/template_files.h"
#include "programs/klcurv/klcurv.h"
#include "programs/kldtch/kldtch.h"
#include "programs/klrofw/klrofw.h"
#include "programs/kltloc/kltloc.h"
#include "tests/programs/klrofw/roads.h"
#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

/// 40 wide and level, with slopes of 1 in 2 and, in cut, a ditch 1 deep at 24.
TEMPLATE plain_template() {
    TEMPLATE design;
    design.surfaces.resize(1);
    for (const Side side : both_sides) {
        const TemplateLine road{{0, 0, control::centre_line}, {outward(side) * 20.0, 0, control::superelevation_limit}};
        design.surfaces[0][Detail::fill][side] = design.surfaces[0][Detail::cut][side] = road;
        design.surfaces[0][Detail::cut][side].push_back({outward(side) * 24.0, -1, control::toe_of_foreslope});
        design.side_slopes[Detail::cut][side] = {{std::atan(0.5), 0}};
        design.side_slopes[Detail::fill][side] = {{-std::atan(0.5), 0}};
    }
    return design;
}

/// Level ground at 100 along a road that turns right from running 500 to 1285.4. The stationing jumps forward by 600
/// at running 400, and back by 100 at running 1200.
void survey(Workspace& workspace) {
    ProjectUpdate update(workspace.files);
    for (const auto code : {KLSAG, KLDAG}) {
        write_alignment(update, code, road_through({{5000, 5000}, {5000, 6000}, {6500, 6000}}, 500));
    }
    for (const auto code : {KLSEQ, KLDEQ}) write_equations(update, code, {{400, 1000}, {1800, 1700}});

    Project project = empty_project(20);
    project.add_surface(SurfaceClass::design, {"GRADE"});
    SectionStore store(update, project);
    for (const double station : {0, 200, 400, 1000, 1200, 1500, 1800, 1700, 2000, 2300, 2500}) {
        project.sections.push_back(project.blank_section(station));
        store.write(project.sections.back(), ground_surface, {{-200, 100}, {200, 100}});
    }
    PROJSAVE(update, project);
    SAVELIST(update, {{1, "RURAL"}});
    WRITETEMP(update, 1, plain_template());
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
        run(KLROFW, typing(",2,A0,60,1750,N60,Y,U2200,70,2500,40,N,ESA0,50,2500,50,Y,EE"));
    }
};

TEST_F(DesignElements, AreStoredAtRunningStations) {
    // Grades of 2 %, -1.538 % and 2 %: a crest of K = 50 and a sag of K = 100.
    EXPECT_EQ(get("VPI"), "4\r\n0,94,0\r\n600,106,176.9231\r\n1250,96,353.8462\r\n2000,111,0\r\n");
    EXPECT_EQ(get("DPI"), "5,2\r\n0,92\r\n200,94\r\n0,1000000\r\n1150,95\r\n1250,94.5\r\n0,97\r\n200,97.5\r\n");
    EXPECT_EQ(get("TLC"), "3\r\n0,1,0\r\n1150,1,0\r\n2000,1,0\r\n");
    EXPECT_EQ(get("ROW"),
              "5,2,2,2,1\r\n0,60,0\r\n1250,60,1\r\n0,100000,0\r\n1700,70,0\r\n2000,40,0\r\n0,50,0\r\n2000,50,1\r\n");
}

}  // namespace
}  // namespace vorentis
