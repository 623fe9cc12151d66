/*
 * Surveys the ground once with KLFDAT, then moves the design sideways and reruns KLDTMP. After
 * each run the survey's points and heights must come back unchanged while the cut follows the
 * ground under the new line.
 */
#include "tests/lib/stations/road_story.h"

namespace vorentis {
namespace {

TEST_F(RoadStory, OneSurveyServesEveryDesignAlignment) {
    const std::string shots = ",0,-80,101,0,105,80,109,EE";
    run("KLFDAT", 1, typing("A0" + shots + "150" + shots + "400" + shots + "EE"));
    const std::string points = work.get("RE1");
    const std::string heights = work.get("RH1");
    const auto process_design_at = [&](int easting) {
        SCOPED_TRACE(easting);
        move_design_to(easting);
        run("KLDTMP", 1, typing("100,P"));
        EXPECT_THAT(cut_volume(), IsCutOf(ground_at(easting) - 100));
        EXPECT_EQ(work.get("SE1"), points);
        EXPECT_EQ(work.get("SH1"), heights);
    };

    process_design_at(1010);
    process_design_at(970);

    run("KLHORZ", 1, "type RY");
    EXPECT_EQ(work.get("RE1"), points);
    EXPECT_EQ(work.get("RH1"), heights);
    // The height shot at offset 0 is 105, and 105 less 100 leaves 5.
    EXPECT_THAT(cut_volume(), IsCutOf(5));

    process_design_at(1030);
}

}  // namespace
}  // namespace vorentis
