/*
 * Saves profiles, ditches, template locations and right-of-way data, compares the stored text or
 * bytes, and reads most of them back. Several writers correct what they are given, so the stored
 * form may differ from the values passed in. The last two tests give the readers files that
 * contradict themselves.
 */
#include "lib/design/element_files.h"

#include <gtest/gtest.h>

#include "lib/design/right_of_way_files.h"
#include "platform/bytes.h"
#include "tests/support/faults.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

class ElementFiles : public testing::Test, protected Workspace {
protected:
    // Commits at once, so that `get` and the readers see the result on disk. Each call is a
    // project update of its own.
    void save(auto writer, const auto&... values) {
        ProjectUpdate update(files);
        writer(update, values...);
        update.commit();
    }
};

TEST_F(ElementFiles, ProfileIsStoredWithItsKValuesOrNotAtAll) {
    // The first VPI is given a curve of 50, but the ends of a profile have none, so a length of 0
    // is stored.
    save(write_profile, std::vector<VPIREC>{{0, 100, 50}, {1000.25, 120.1, 400}, {2000, -3, 0}}, KValues{20, 30.5});
    EXPECT_EQ(get("VPI"), "3\r\n0,100,0\r\n1000.25,120.1,400\r\n2000,-3,0\r\n");
    EXPECT_EQ(get("DKV"), "20,30.5\r\n");
    EXPECT_EQ(read_profile(files).at(1), (VPIREC{1000.25, 120.1, 400}));

    // A single VPI makes no profile: this removes VPI and also the DKV that the save before had
    // written.
    save(write_profile, std::vector<VPIREC>{{0, 100, 0}}, KValues{20, 30});
    EXPECT_TRUE(data_files().empty());
}

TEST_F(ElementFiles, DitchesAndLocations) {
    // The first line holds the number of points on each side, and an uncontrolled point is stored
    // with the elevation 1000000.
    const DitchProfiles ditches{{DPIREC::uncontrolled()}, {{100, 95.5}, {200, 96}}};
    save(write_ditches, ditches);
    EXPECT_EQ(get("DPI"), "1,2\r\n0,1000000\r\n100,95.5\r\n200,96\r\n");
    EXPECT_EQ(read_ditches(files), ditches);

    // The last location has its flag stored as 1 although false is passed in.
    save(write_template_locations, std::vector<TLOCREC>{{0, 1, false}, {50, 12, true}, {90, 1, false}});
    EXPECT_EQ(get("TLC"), "3\r\n0,1,0\r\n50,12,1\r\n90,1,1\r\n");
    EXPECT_EQ(read_template_locations(files).at(1), (TLOCREC{50, 12, true}));
}

TEST_F(ElementFiles, RightOfWayFamily) {
    const ROWHDR header{RightOfWayBasis::survey, 2.5, RightOfWayControl::ditch_width};
    // A point keeps its flag only if a restricted point stands directly before it: the first has
    // none, and the fourth follows the unrestricted one, so both are stored with 0.
    save(write_right_of_way,
         RightOfWayLines{header, {{0, 50, true}, {10, 60, true}, ROWPIREC::unrestricted(), {30, 40, true}}, {}});
    EXPECT_EQ(get("ROW"), "4,0,2,2.5,2\r\n0,50,0\r\n10,60,1\r\n0,100000,0\r\n30,40,0\r\n");
    EXPECT_EQ(read_right_of_way(files)->header, header);

    const RightOfWayPlan plan{5000, 7000, 2.5, header.control, {{1, 2, true}, {}}, {{-3, 4.5, true}}};
    save(write_right_of_way_plan, plan);
    // Records are 18 bytes long, and three points with two more records make five. The last point
    // is the record at 4 * 18, and its second double begins 8 bytes in.
    ASSERT_EQ(get("COW").size(), 5U * 18);
    EXPECT_EQ(unpack<double>(get("COW"), 4 * 18 + 8), 4.5);
    EXPECT_EQ(read_right_of_way_plan(files), plan);

    const RightOfWayOffsets offsets{2.5, header.control, {{50, 100000}, {-1.5, 40}}};
    save(write_right_of_way_offsets, offsets);
    EXPECT_EQ(get("DOW"), "2.5,2\r\n50,100000\r\n-1.5,40\r\n");
    EXPECT_EQ(read_right_of_way_offsets(files), offsets);

    // Empty lines remove the whole family, so that no plan or offsets outlive the right of way
    // they belong to.
    save(write_right_of_way, RightOfWayLines{});
    EXPECT_TRUE(data_files().empty());
}

TEST_F(ElementFiles, DamageIsAnError) {
    for (const char* text :
         {"100\r\n", "2\r\n0,100,0\r\n", "2\r\n0,1,0\r\n1D+200,1,0\r\n", "2\r\n0,1,-5\r\n9,1,0\r\n"}) {
        put("VPI", text);
        EXPECT_THROW(read_profile(files), Error) << text;
    }
    // Template number 12 is accepted above, 100 is not.
    put("TLC", "2\r\n0,1,0\r\n50,100,0\r\n");
    EXPECT_THROW(read_template_locations(files), Error);
    put("ROW", "0,0,3,0,1\r\n");
    EXPECT_THROW(read_right_of_way(files), Error);
}

/// A count that disagrees with the lines must not leave a line unread: a doubled VPI would drop the last one.
TEST_F(ElementFiles, LinesBeyondTheCountsAreAnError) {
    struct Case {
        const char* code;
        std::string contents;
        void (*read)(const DataFiles&);
    };
    for (const Case& file : std::initializer_list<Case>{
             {"VPI", "3\r\n0,100,0\r\n500,110,200\r\n1000,105,0\r\n", [](auto& f) { read_profile(f); }},
             {"DPI", "1,1\r\n0,1000000\r\n200,96\r\n", [](auto& f) { read_ditches(f); }},
             {"TLC", "2\r\n0,1,0\r\n90,1,0\r\n", [](auto& f) { read_template_locations(f); }},
             {"ROW", "1,1,2,2.5,2\r\n0,50,0\r\n0,60,0\r\n", [](auto& f) { read_right_of_way(f); }},
         }) {
        // The search starts at size - 3 to pass over the closing CR LF, and so finds the one
        // before the last line. For VPI this gives "1000,105,0" with its line end.
        const std::string last_line = file.contents.substr(file.contents.rfind("\r\n", file.contents.size() - 3) + 2);
        // An empty line, a blank one and the DOS end-of-file character may follow the counted
        // lines without an error.
        put(file.code, file.contents + "\r\n \r\n\x1A");
        EXPECT_EQ(error_of([&] { file.read(files); }), 0) << file.code;
        put(file.code, file.contents + last_line);
        EXPECT_EQ(error_of([&] { file.read(files); }), 9) << file.code;
    }
}

}  // namespace
}  // namespace vorentis
