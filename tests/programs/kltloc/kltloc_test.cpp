/*
 * Runs the template location editor on typed keys and compares the TLC file it leaves, one row of
 * station, template and flag for each zone. The fixture supplies a library holding templates 1, 2
 * and 5, without which the editor does not start.
 */
#include "programs/kltloc/kltloc.h"

#include <gtest/gtest.h>

#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

class LocationEditor : public testing::Test, protected Workspace {
protected:
    LocationEditor() { put("TMP", "3\r\n1,\"RURAL\"\r\n2,\"URBAN\"\r\n5,\"RAMP\"\r\n"); }
};

TEST_F(LocationEditor, AppendsOnlyLibraryTemplatesAndAsksEachZonesFlag) {
    // Template 7 is missing from the library, so it is refused and the same row goes on with 1.
    run(KLTLOC, typing("A0,7,") + "expect TEMPLATE #7 IS NOT IN THIS LIBRARY" + typing("1,500,2,,N,900,5,NY,EE"));
    EXPECT_EQ(get("TLC"), "3\r\n0,1,0\r\n500,2,1\r\n900,5,1\r\n");
}

TEST_F(LocationEditor, AnEmptyListHasTheMarkOnItsHeading) {
    const Outcome outcome = run(KLTLOC, "screen empty\ntype E");
    // The heading begins in the mark's column, so the mark stands over its first letter.
    EXPECT_EQ(screen_row(outcome.screens.at("empty"), 3).find("►OC #"), std::string(" ║  ").size());
}

TEST_F(LocationEditor, InsertsAndEdits) {
    put("TLC", "2\r\n0.004,1,1\r\n900,5,1\r\n");
    run(KLTLOC, typing(",0,2,,") + "key DOWN" + typing(",950,,AA400,1,N,E"));
    // Empty entries keep what stood there: the first row keeps station .004 and its flag while its
    // template changes from 1 to 2.
    EXPECT_EQ(get("TLC"), "3\r\n.004,2,1\r\n400,1,0\r\n950,5,0\r\n");
}

TEST_F(LocationEditor, ASingleLocationIsRefusedAndNoneDeletesTheFile) {
    put("TLC", "2\r\n0,1,1\r\n900,5,1\r\n");
    // The first deletion leaves one of the two rows, which cannot bound a zone; the second leaves
    // none, and then the exit is allowed.
    run(KLTLOC, typing("DDYE") + "expect YOU MUST DEFINE BEGINNING AND END OF TEMPLATE ZONES" + typing("DDYE"));
    EXPECT_FALSE(files.exists("TLC"));
}

TEST_F(LocationEditor, NeedsATemplateLibrary) {
    restore({});
    EXPECT_EQ(run(KLTLOC).next, "KLEROR");
    EXPECT_EQ(state.ERRNUM, 53);
    EXPECT_EQ(state.FUNCODE, 9);
}

}  // namespace
}  // namespace vorentis
