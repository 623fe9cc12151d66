/*
 * Runs KLCOOR and then KLQUAN on one small road and reads back the DXF drawing of its mass
 * diagram. The fixture designs the road once; each test then measures a stretch of it, either
 * standing alone or under a host whose scale file gives the scales and the origin. Shapes and
 * texts are looked up by layer and compared with places worked out from running stations and cubic
 * yards.
 */
#include <gmock/gmock.h>

#include "lib/frame/state_file.h"
#include "programs/klcoor/klcoor.h"
#include "programs/klquan/klquan.h"
#include "tests/programs/klcoor/test_road.h"
#include "tests/support/drawings/dxf_reader.h"

namespace vorentis {
namespace {

using Shapes = std::vector<Spots>;

/// A cut of 170 from 100 to 1180, 1080 long by running stations, with an equation and a phantom on the way.
class MassDiagramDxf : public testing::Test {
protected:
    MassDiagramDxf() {
        TestRoad road;
        // Station 5010 ahead is running station 640, so stations past the equation stand 4370
        // further left in the drawing: 5550 is drawn at 1180.
        road.equations = {{640, 5010}};
        road.add_section(100, {level(105)});
        // Ground at elevation 0 would give an enormous fill here if the phantom were measured.
        road.add_section(300, {level(0)}, SectionKind::phantom);
        for (const double station : {640, 5010, 5550}) road.add_section(station, {level(105)});
        road.store(space);
        space.run(KLCOOR, range_keys(0, 99999));
    }

    Outcome run(double from, double to) {
        space.state.FUNCODE = 4;
        return space.run(KLQUAN, range_keys(from, to) + "type N");
    }

    void be_hosted() {
        // Has to precede the write, since state_line puts the state into the file as it is at that
        // moment.
        space.state.RUNMODE = 1;
        space.disk.write(KLCOMVAR, state_line(space.state));
    }

    Workspace space;
};

TEST_F(MassDiagramDxf, StandsOnItsSheetByRunningStations) {
    const Outcome outcome = run(100, 5550);
    EXPECT_EQ(outcome.next, "KLMENU");
    EXPECT_THAT(outcome.screen, testing::HasSubstr(R"(WRITING MASS DIAGRAM IN C:\DATA\KLMASABC.DXF)"));

    // 40 feet and 400 yards to the square.
    const DxfDrawing drawing = read_drawing(space, "MAS");
    EXPECT_EQ(drawing.shapes("INSERT", "0"), (Shapes{{{-60, -80}}}));
    EXPECT_EQ(drawing.all("INSERT", "0").at(0).size, 40);
    // 170 square feet over 540 feet are 3400 cubic yards, drawn 340 high. The points come in pairs
    // because the limits coincide with the end sections and the equation has a section on either
    // side.
    EXPECT_EQ(drawing.shapes("POLYLINE", "MASSDIAGRAM"),
              (Shapes{{{100, 0}, {100, 0}, {640, 340}, {640, 340}, {1180, 680}, {1180, 680}}}));
    EXPECT_EQ(drawing.shapes("POLYLINE", "BALANCELINE"), (Shapes{{{100, 0}, {1180, 0}}}));
    EXPECT_EQ(drawing.places_of("6800", "MDORDINATES"), (Spots{{-4, 684}, {1276, 684}}));
    EXPECT_EQ(drawing.places_of("0+80", "MDSTATIONS"), (Spots{{80, -78}}));
    EXPECT_EQ(drawing.places_of("50+40", "MDSTATIONS"), (Spots{{670, -78}}));
    EXPECT_EQ(drawing.all("TEXT", "MDSTATIONS").back().text, "55+60");
}

TEST_F(MassDiagramDxf, AHostGetsTheEntitiesAloneAtItsScalesAndPlace) {
    be_hosted();
    // Without a scale file a hosted run stops with error 53.
    EXPECT_EQ(run(5010, 5550).next, "KLEROR");
    EXPECT_EQ(space.state.ERRNUM, 53);

    space.disk.write(R"(\MGW\MALDOREX\KLSCALES.MGW)", "100,1000,2000000,500\r\n");
    EXPECT_EQ(run(5010, 5550).next, "DOS");
    EXPECT_THAT(space.disk.read(space.files.path("MAS", ".DXF")),
                testing::StartsWith("0\r\nSECTION\r\n2\r\nENTITIES\r\n 0 \r\nPOLYLINE"));
    const DxfDrawing drawing = read_drawing(space, "MAS");
    // The third and fourth numbers of the scale file move the origin: x is 2000000 + 1180, and y
    // is 500 + 3400 x 100 / 1000 = 840.
    EXPECT_EQ(drawing.shapes("POLYLINE", "MASSDIAGRAM").at(0).back(), (Spot{2001180, 840}));
    EXPECT_EQ(drawing.places_of("51+00", "MDSTATIONS"), (Spots{{2000730, 305}}));
    EXPECT_EQ(drawing.places_of("CUBIC YARDS", "MDORDINATES"), (Spots{{2000520, 500}}));
    EXPECT_EQ(drawing.places_of("3000", "MDORDINATES"), (Spots{{2000620, 792.5}, {2001320, 792.5}}));
    EXPECT_EQ(drawing.all("TEXT", "MDORDINATES").at(0).style, "L140");
}

TEST_F(MassDiagramDxf, AHostMayAskForAnyVerticalScaleOfTheList) {
    be_hosted();
    // 3400 cubic yards at the end, at 60,000 to the sheet unit of 100 feet, stand 5.667 feet above the balance line.
    space.disk.write(R"(\MGW\MALDOREX\KLSCALES.MGW)", "100,60000,0,0\r\n");
    EXPECT_EQ(run(5010, 5550).next, "DOS");
    const DxfDrawing drawing = read_drawing(space, "MAS");
    const Spot end = drawing.shapes("POLYLINE", "MASSDIAGRAM").at(0).back();
    EXPECT_EQ(end.x, 1180);
    EXPECT_NEAR(end.y, 3400.0 * 100 / 60000, 1e-4);
    EXPECT_FALSE(drawing.places_of("60000", "MDORDINATES").empty());

    // The label has to appear in plain digits even at seven figures.
    space.disk.write(R"(\MGW\MALDOREX\KLSCALES.MGW)", "100,5000000,0,0\r\n");
    EXPECT_EQ(run(5010, 5550).next, "DOS");
    EXPECT_FALSE(read_drawing(space, "MAS").places_of("5000000", "MDORDINATES").empty());
}

}  // namespace
}  // namespace vorentis
