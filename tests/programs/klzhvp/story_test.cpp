/*
 * Follows a road from points on a hillside to earthwork volumes, with a real contour map between
 * them. The fixture has zhvmap turn computed points into a map, KLZHVP cuts sections from it, and
 * the cut is compared with depths known from how the road and the layers were laid. The second
 * test damages the map and checks that the run ends with a message and saves nothing.
 */
#include <cstdint>

#include "platform/bytes.h"
#include "tests/lib/stations/road_story.h"
#include "tests/support/host.h"

namespace vorentis {
namespace {

class ContourStory : public RoadStory {
protected:
    ContourStory() : RoadStory({{"EARTH"}, {"ROCK", 0, false, true}}) { make_map("GROUND", 0); }

    /// A map of the hillside, or of a layer so far below it, from rows of staggered points.
    void make_map(const std::string& name, double depth) {
        std::string points;
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 9; ++column) {
                const double easting = 880 + 30 * column + 7 * (row % 3);
                points += written_line(easting, 4950 + 33 * row, ground_at(easting) - depth);
            }
        }
        write_host_file(work.root + "/points.txt", points);
        const ConsoleRun made = run_command(
            {build_folder() + "/bin/zhvmap", work.root + "/points.txt", work.root + "/C/DATA/" + name + ".C1"});
        ASSERT_EQ(made.status, 0) << made.errors;
    }

    // The empty answers accept the first questions; then come the interval 100, P, the corridor
    // from -60 to 70 and the map.
    const std::string cut_ground = typing(",,100,P-60,70,GROUND,");
};

TEST_F(ContourStory, FromPointsToVolumesOnBothAlignments) {
    const std::string all_materials = "key SPACE DOWN SPACE ENTER\n";
    const std::string rock_alone = "key DOWN SPACE ENTER\n";
    run("KLZHVP", 1, "expect THE SURVEY ALIGNMENT IS NEW" + cut_ground);
    const Polyline first = stored_points(work, 0, ground_surface);
    EXPECT_NEAR(first.front().offset, -60, 0.005);
    EXPECT_NEAR(first.back().offset, 70, 0.005);
    EXPECT_THAT(cut_volume(all_materials), IsCutOf(5));
    const std::string surveyed = work.get("RE1");

    move_design_to(1020);
    run("KLROFW", 1, "key DOWN" + typing(",,,A0,60,400,60,N,EE"));
    run("KLZHVP", 1, "expect THE DESIGN ALIGNMENT IS NEW" + cut_ground);
    EXPECT_EQ(read_right_of_way_plan(work.files)->origin_easting, 1020);
    make_map("ROCK", 2.5);
    run("KLZHVP", 1, "key DOWN" + typing(",PROCK,"));
    // The design has a cut of 6 in all. With the rock 2.5 below the ground, 6 - 2.5 = 3.5 of it is
    // rock; the deeper map made later leaves 6 - 4 = 2.
    EXPECT_THAT(cut_volume(all_materials), IsCutOf(6));
    EXPECT_THAT(cut_volume(rock_alone), IsCutOf(3.5));
    EXPECT_EQ(work.get("SE1"), surveyed);

    // Better borings put the rock deeper: its volume follows, though the design is not processed again.
    make_map("ROCK", 4);
    run("KLZHVP", 1, "key DOWN" + typing(",PROCK,"));
    EXPECT_THAT(reported_cut(rock_alone), IsCutOf(2));
}

TEST_F(ContourStory, ADamagedMapChangesNothing) {
    const std::string path = R"(C:\DATA\GROUND.C1)";
    const std::string map = work.disk.read(path);
    // The first reference of the last point, made to reach back beyond the start of the map.
    std::string stray = map;
    // The last four bytes of the map tell how far before its end that point's record starts.
    // Neither new byte is zero, so both are copied from the literal and the map keeps its length.
    stray.replace(map.size() - unpack<std::int32_t>(map, map.size() - 4) + 20, 2, "\x01\xF0");
    const std::pair<std::string, std::string> cases[] = {
        {map.substr(0, map.size() - 9), "expect ERROR NUMBER 62\nkey SPACE"},
        {stray, "expect ERROR DURING CONTOUR MAP PROCESSING.\nkey SPACE"},
    };
    for (const auto& [damaged, ending] : cases) {
        work.disk.write(path, damaged);
        // Taken after the damage is done, so that a difference can come only from the run.
        const FileContents before = work.data_files();
        const ConsoleRun result = work.run_console("KLZHVP", cut_ground + ending + Workspace::leave_menu);
        EXPECT_THAT(result.errors, testing::Not(testing::HasSubstr("script"))) << ending;
        EXPECT_FALSE(work.disk.exists(R"(C:\DATA\KLZHVOUT)")) << ending;
        EXPECT_TRUE(work.data_files() == before) << ending;
    }
}

}  // namespace
}  // namespace vorentis
