/*
 * Lists the catch points of the whole sample road and compares them with the ground stored for the
 * same sections. listed_points() turns the text back into one polyline per station, in listing
 * order, which the test pairs by index with the project's sections; the sizes must therefore agree
 * before anything is compared.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "lib/sections/geometry.h"
#include "programs/klprnt/klprnt.h"
#include "tests/support/sample.h"
#include "tests/support/surveyed_job.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

/// The points under each station of a listing without heights whose groups are of even length.
std::vector<Polyline> listed_points(const std::string& listing) {
    std::vector<Polyline> sections;
    std::size_t group = 0;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // A row of station heads starts a new set of groups, so its first group comes after all
        // the sections collected so far.
        if (line.starts_with("S T A T I O N")) group = sections.size();
        std::istringstream values(line);
        std::size_t index = group;
        // Headings and rules stop at the first read because they do not begin with a number. On a
        // line of points the pairs go to the groups from left to right.
        for (SectionPoint point; values >> point.offset >> point.elevation; ++index) {
            sections.resize(std::max(sections.size(), index + 1));
            sections[index].push_back(point);
        }
    }
    return sections;
}

TEST(SectionListing, EveryCatchPointOfTheSampleRoadLiesOnItsOwnSectionsGround) {
    Workspace work;
    load_sample(work);
    work.state.FUNCODE = -3;
    ASSERT_EQ(work.run(KLPRNT, typing("0,9999,N")).next, "KLMENU");

    const std::vector<Polyline> listed = listed_points(work.disk.read(work.files.path("CPT", ".TXT")));
    const Project project = read_project(work.files);
    ASSERT_EQ(listed.size(), project.sections.size());
    SectionReader reader(work.files, project);
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const Polyline ground = reader.points(project.sections[index], ground_surface);
        ASSERT_EQ(listed[index].size(), 2);
        EXPECT_LT(listed[index].front().offset, 0);
        EXPECT_GT(listed[index].back().offset, 0);
        for (const SectionPoint& point : listed[index]) {
            // The listing rounds offsets and elevations to two decimals, so the interpolated
            // ground can only agree to about a hundredth.
            EXPECT_NEAR(point.elevation, SURFELEV(point.offset, ground, 0.001), 0.01) << index;
        }
    }
}

}  // namespace
}  // namespace vorentis
