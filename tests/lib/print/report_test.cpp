/*
 * Sends one listing to a printer and to a file in a workspace and compares the bytes with pages
 * put together by hand. Both outputs start from write_three_groups, so they differ only in what
 * the report adds by itself. The last test blocks the printer and looks at the program that
 * follows.
 */
#include "lib/print/report.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "lib/print/run_notices.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

std::string lines(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "\r\n";
    return joined;
}

std::string full_header(const std::string& page) {
    // The operator's name is cut to 39 characters, though printout sets 45.
    return lines({std::string(132, '='), blanks(57) + " V O R E N T I S ", std::string(132, '-'),
                  "OPERATOR:  " + std::string(39, 'O') + "   TITLE: " + padded("LEVELS", 57) + " DATE: 03-14-25",
                  "PROJECT:   " + padded("RIVER ROAD", 39) + "   PAGE:  " + padded(page, 57) + " TIME: 09:26:53",
                  std::string(132, '=')});
}

void write_three_groups(Report report) {
    report.begin_listing("LEVELS", [&] { report.OUTLINE("HEAD"); });
    for (const char* group : {"A", "B", "C"}) {
        // Asks for two lines, so that a group's text and its blank line stay on one page.
        report.make_room(2);
        report.OUTLINE(group, false);
        report.OUTLINE("1");
        report.empty_lines();
    }
    report.finish();
}

std::string printout(int page_length) {
    Workspace space;
    space.state.OPERNAME = std::string(45, 'O');
    space.state.PROJTITLE = "RIVER ROAD";
    space.state.PRNSETUP = "\x0f";
    space.state.PAGELEN = page_length;
    space.run_dialogue([](Frame& frame) { write_three_groups(printed_report(frame)); });
    return space.device_output("LPT1");
}

TEST(Report, BreaksPagesBetweenGroupsOfLines) {
    // The header's 6 lines and the 4 of groups A and B fill a page of 10, so C moves to the next
    // page, where HEAD comes before it.
    const std::string first_page = "\x0f" + full_header("1") + lines({"A1", "", "B1", ""}) + "\f";
    const std::string rest = lines({"HEAD", "C1", ""}) + "\f";
    EXPECT_EQ(printout(10), first_page + full_header("2") + rest);
    // With 11 lines one is left after group B, too few for C, so the break falls in the same
    // place; the negative length gives the later page a one-line header.
    EXPECT_EQ(
        printout(-11),
        first_page + lines({"DATE: 03-14-25" + blanks(46) + "PAGE:     2" + blanks(47) + "TIME: 09:26:53"}) + rest);
}

TEST(Report, AFileHasNeitherHeadersNorPageBreaks) {
    Workspace space;
    space.state.PAGELEN = 3;
    space.run_dialogue([](Frame& frame) { write_three_groups(Report::in_file(frame, frame.files.path("VOL"))); });
    EXPECT_EQ(space.get("VOL"), lines({"A1", "", "B1", "", "C1", ""}));
}

TEST(Report, APrinterThatIsNotReadyEndsTheProgramAfterAMessage) {
    Workspace space;
    // A directory of the printer's name can't be opened for writing.
    ASSERT_EQ(mkdir((space.root + "/LPT1").c_str(), 0700), 0);
    const auto print = [](Frame& frame) { printed_report(frame); };
    EXPECT_EQ(space.run_dialogue(print, "expect CHECK PRINTER STATUS.\nkey SPACE").next, "KLMENU");
}

}  // namespace
}  // namespace vorentis
