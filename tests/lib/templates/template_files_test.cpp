/*
 * Feeds text written in the file's own line format to the template reader, and compares what comes
 * back, or what is then written, with that same text. The fixtures are fragments that join into
 * one complete template, so a test can damage a single block and leave its neighbours intact. The
 * template list and the control labels are checked by the same round trip.
 */
#include "lib/templates/template_files.h"

#include <gmock/gmock.h>

#include "tests/support/workspace.h"

namespace vorentis {
namespace {

/// Lines of a file, written here with "/" between them.
std::string lines(std::string_view text) {
    // The closing line end is added even after a trailing "/", so text that ends in "/" gains an
    // empty last line.
    std::string file;
    for (char c : text) file += c == '/' ? std::string(line_end) : std::string(1, c);
    return file + line_end;
}

// Each block opens with its count: here 2, 3, 1 and 2 points, the first block being cut left and
// the last fill right. The trailing "/" lets the next fragment start on a new line.
const std::string points = "2/0,0,1/-12,-.24,5/3/0,0,1/12,-.24,2/18,-1.74,3/1/0,-.5,1/2/0,-.5,1/10,-.7,0/";
// None on the left, then two on the right.
const std::string special_slopes = "0/2/1.325818/.7853982/";
// Two-slope blocks differ in kind by their second values: 5 and 10000 read as depth controlled,
// 10000 and 11000 as right-of-way controlled.
const std::string side_slopes = "1/.4636476,0/2/.25,5/.5,10000/2/-.25,10000/-.5,11000/1/-1.570796,0/";
const std::string stored = lines(points + special_slopes + side_slopes + "1.5");
const TemplateShape shape{.design_surfaces = 1, .original_surfaces = 3, .has_overbreak = true};

TEST(TemplateFile, EveryBlockFindsItsPlaceAndIsWrittenBackUnchanged) {
    Workspace workspace;
    workspace.put("T07", stored);
    const TEMPLATE design = READTEMP(workspace.files, 7, shape);

    EXPECT_EQ(design.surfaces[0][Detail::cut][Side::left], (TemplateLine{{0, 0, 1}, {-12, -.24, 5}}));
    EXPECT_EQ(design.surfaces[0][Detail::fill][Side::right], (TemplateLine{{0, -.5, 1}, {10, -.7, 0}}));
    EXPECT_THAT(design.special_slopes[Side::right], testing::ElementsAre(1.325818, .7853982));
    EXPECT_EQ(kind_of(design.side_slopes[Detail::cut][Side::left]), SlopeKind::single);
    EXPECT_EQ(kind_of(design.side_slopes[Detail::cut][Side::right]), SlopeKind::depth_controlled);
    EXPECT_EQ(kind_of(design.side_slopes[Detail::fill][Side::left]), SlopeKind::right_of_way_controlled);
    EXPECT_EQ(design.overbreak, 1.5);

    ProjectUpdate update(workspace.files);
    // Written under another number, so the text compared below cannot be the file that was put
    // there.
    WRITETEMP(update, 42, design);
    update.commit();
    EXPECT_EQ(workspace.disk.read("C:\\DATA\\KLT42ABC.DAT"), stored);
}

TEST(TemplateFile, SurfacesThatTheProjectHasLostTakeNoPart) {
    Workspace workspace;
    workspace.put("T00", stored);
    // The count in the file still says 2, but two original surfaces keep only the first special
    // slope, and the stored 1.5 is read as no overbreak.
    const TEMPLATE design = READTEMP(workspace.files, 0, {.design_surfaces = 1, .original_surfaces = 2});
    EXPECT_THAT(design.special_slopes[Side::right], testing::ElementsAre(1.325818));
    EXPECT_EQ(design.overbreak, 0);
}

TEST(TemplateFile, DamageIsAnError) {
    Workspace workspace;
    for (const std::string& damaged : {
             lines(points + special_slopes + side_slopes),                       // cut short
             lines("16/" + points),                                              // too many points
             lines(points + special_slopes + "0/" + side_slopes),                // no slope
             lines(points + special_slopes + side_slopes + "1E+60"),             // not a single
             lines(points + special_slopes + side_slopes + "1/" + side_slopes),  // more than the surfaces need
         }) {
        workspace.put("T01", damaged);
        EXPECT_THROW(READTEMP(workspace.files, 1, shape), Error) << damaged;
    }
}

TEST(TemplateList, IsKeptSortedAndGoesWithItsLastEntry) {
    Workspace workspace;
    const auto save = [&](const std::vector<TMPLREC>& list) {
        ProjectUpdate update(workspace.files);
        SAVELIST(update, list);
        update.commit();
    };
    // Given out of order, to show that saving sorts by number; the quotes keep the comma inside
    // its name.
    save({{99, "RAMP, ONE LANE"}, {0, "MAIN LINE"}});
    EXPECT_EQ(workspace.get("TMP"), lines("2/0,\"MAIN LINE\"/99,\"RAMP, ONE LANE\""));
    EXPECT_EQ(read_template_list(workspace.files).back(), (TMPLREC{99, "RAMP, ONE LANE"}));
    save({});
    EXPECT_FALSE(workspace.files.exists("TMP"));
    EXPECT_TRUE(read_template_list(workspace.files).empty());
}

TEST(LabelLibrary, ACommaInALabelDoesNotShiftTheOthers) {
    Workspace workspace;
    ControlLabels labels = read_labels(workspace.disk, KLLABELS);
    EXPECT_EQ(labels[control::toe_of_foreslope], "TOE OF FORESLOPE");
    labels[4] = "CURB,TOP";
    labels[99] = "LAST";
    write_labels(workspace.disk, KLLABELS, labels);
    // The comma comes back as a space. Comparing the whole set would also show labels after 4 that
    // had moved.
    labels[4] = "CURB TOP";
    EXPECT_EQ(read_labels(workspace.disk, KLLABELS), labels);
}

}  // namespace
}  // namespace vorentis
