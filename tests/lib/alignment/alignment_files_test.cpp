/*
 * Stores alignment, equation and superelevation files, reads them and writes them back through one
 * ProjectUpdate to compare the exact text, then gives the readers damaged files.
 */
#include "lib/alignment/alignment_files.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

TEST(AlignmentFiles, AreWrittenBackInTheirStoredForms) {
    Workspace workspace;
    // The three ways to write the flag, "*", a blank and a bare f, come back as "f", " " and "f",
    // and the line ends become CR LF.
    workspace.put("SAG",
                  "3\n10,-20.5,0,0,0,\"*\",\"NE\",0,0\n500,0,490,800,-.25,\" \",\"DL\",100,0\n900,0,880,0,0,f,AZ,0,0");
    workspace.put("SEQ", "1\n100.5,200");
    workspace.put("SUP", "1,2,3,4,5\n1,2,3,4\n70,150,40,80,6.5\n60,140,30,90\n0,0,0,0,0\n0,0,0,0");

    const Alignment alignment = read_alignment(workspace.files, KLSAG);
    ProjectUpdate update(workspace.files);
    write_alignment(update, KLDAG, alignment);
    write_equations(update, KLDEQ, read_equations(workspace.files, KLSEQ));
    // An empty list of equations removes the file that was there, and does not leave one with a
    // count of 0.
    write_equations(update, KLSEQ, {});
    // The alignment decides which pairs of lines count: the first point has no curve, so its 1 to
    // 5 and 1 to 4 come back as zeros.
    write_superelevation(update, read_superelevation(workspace.files, alignment));
    update.commit();

    EXPECT_EQ(workspace.get("DAG"),
              "3\r\n"
              " 10,-20.5, 0, 0, 0,\"f\",\"NE\", 0, 0\r\n"
              " 500, 0, 490, 800,-.25,\" \",\"DL\", 100, 0\r\n"
              " 900, 0, 880, 0, 0,\"f\",\"AZ\", 0, 0\r\n");
    EXPECT_EQ(workspace.get("DEQ"), "1\r\n100.5,200\r\n");
    EXPECT_FALSE(workspace.files.exists(KLSEQ));
    EXPECT_EQ(workspace.get("SUP"),
              "0,0,0,0,0\r\n0,0,0,0\r\n70,150,40,80,6.5\r\n60,140,30,90\r\n0,0,0,0,0\r\n0,0,0,0\r\n");
}

TEST(AlignmentFiles, DamageIsAnError) {
    Workspace workspace;
    const std::string pi = "0,0,0,0,0,f,AZ,0,0\n";
    // The first two promise more points than there are lines. 1D200 would fit a double and is
    // refused all the same.
    for (const std::string& contents : {"3\n" + pi + pi, "100\n" + pi, "2\n" + pi + "0,0,0,-5,0,f,AZ,0,0",
                                        "2\n" + pi + "0,0,0,5,7,f,AZ,0,0", "2\n" + pi + "1D200,0,0,0,0,f,AZ,0,0"}) {
        workspace.put("SAG", contents);
        EXPECT_THROW(read_alignment(workspace.files, KLSAG), Error) << contents;
    }
    // A count that is too small is also an error, so that the third point is not dropped
    // unnoticed.
    workspace.put("SAG", "2\n" + pi + pi + pi);
    EXPECT_THROW(read_alignment(workspace.files, KLSAG), Error);
    workspace.put("DEQ", "1\n100,200\n300,400\n");
    EXPECT_THROW(read_equations(workspace.files, KLDEQ), Error);
}

}  // namespace
}  // namespace vorentis
