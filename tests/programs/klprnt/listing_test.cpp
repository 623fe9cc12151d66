/*
 * Runs KLPRNT on surveys stored for each test and compares the listing, either the text file or
 * what the printer device received. A negative FUNCODE sends the listing to a file, a positive one
 * to LPT1, and since a run turns the negative value into a positive one, tests that repeat a run
 * set it again. The helpers road() and split() supply sections with predictable points and cut the
 * output into lines or pages. The cases cover the layout, the choice of stations around equations,
 * page breaks and interrupted printing.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "lib/frame/state_file.h"
#include "programs/klprnt/klprnt.h"
#include "tests/support/surveyed_job.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;

Lines split(std::string_view text, std::string_view ending) {
    Lines parts;
    for (std::size_t end = text.find(ending); end != std::string::npos; end = text.find(ending)) {
        const std::string_view part = text.substr(0, end);
        // For a part of nothing but blanks find_last_not_of gives npos, and adding 1 wraps to 0,
        // so the part becomes empty.
        parts.emplace_back(part.substr(0, part.find_last_not_of(' ') + 1));
        text.remove_prefix(end + ending.size());
    }
    // Text after the last ending is dropped, so a closing form feed does not count as a line.
    return parts;
}

Lines file_lines(Workspace& work, const char* code) {
    return split(work.disk.read(work.files.path(code, ".TXT")), "\r\n");
}

std::vector<SurveyedSection> road(const std::vector<double>& stations, int points) {
    std::vector<SurveyedSection> sections;
    for (const double station : stations) {
        Polyline ground;
        // Point n has offset n and elevation 100 + n, so a missing or repeated point can be
        // recognised in the listing.
        for (int index = 0; index < points; ++index) ground.push_back({1.0 * index, 100.0 + index});
        sections.push_back({station, {ground}});
    }
    return sections;
}

// A group is 24 characters wide and begins 36 after the one before, so four of them fill 3 * 36 +
// 24 = 132.
const std::string rule(132, '-');

TEST(SectionListing, StationsStandSideBySideWithTheirPointsUnderTheHeads) {
    Workspace work;
    std::vector<SurveyedSection> sections = road({100, 200, 300, 400, 500, 600, 700}, 1);
    // The phantom has two points where its neighbours have one, which shows that the rows go on
    // until the longest group of the four is finished.
    sections[2] = {300, {{{-12.5, 98.25}, {40, 1001}}}, SectionKind::phantom};
    store_survey(work, layered_project(""), sections);
    work.state.FUNCODE = -1;
    EXPECT_EQ(work.run(KLPRNT, typing(",150,600,,")).next, "KLMENU");
    EXPECT_EQ(work.state.FUNCODE, 1);
    // clang-format off
    EXPECT_THAT(file_lines(work, "XSC"), ElementsAre("", "",
        "S T A T I O N     200.00            S T A T I O N     300.00 p          S T A T I O N     400.00            S T A T I O N     500.00", "",
        "CL OFFSET      ELEVATION            CL OFFSET      ELEVATION            CL OFFSET      ELEVATION            CL OFFSET      ELEVATION", rule, "",
        "     0.00         100.00               -12.50          98.25                 0.00         100.00                 0.00         100.00",
        "                                        40.00        1001.00", "", "",
        "S T A T I O N     600.00", "",
        "CL OFFSET      ELEVATION", rule, "",
        "     0.00         100.00"));
    // clang-format on
}

TEST(SectionListing, AMetricSurveyShowsRodReadingsAndEveryDigitOfItsStations) {
    Workspace work;
    set_units(work.state, false);
    Project survey = layered_project("");
    survey.set = SectionSet::survey;
    store_survey(work, survey, {{123456.789, {{{-5, 99.75}, {5, 98.125}}}, SectionKind::regular, {101, 0}}});
    work.state.FUNCODE = 2;
    work.state.TWOALIGN = 1;
    work.run(KLPRNT, typing(",0,999999,Y"));
    const Lines lines = split(work.device_output("LPT1"), "\r\n");
    ASSERT_EQ(lines.size(), 15);
    EXPECT_THAT(lines[3], HasSubstr("TITLE: SURVEY ALIGNMENT X-SECS, ORIGINAL SURFACE"));
    EXPECT_EQ(lines[8], "               S T A T I O N 123456.789");
    EXPECT_EQ(lines[10], "CL OFFSET        INST HT    ROD READING      ELEVATION");
    // The rod reading is the instrument height less the elevation, 101 - 99.75 = 1.25. The next
    // point has a height of 0, and there the elevation itself stands as the reading.
    EXPECT_EQ(lines[13], "   -5.000        101.000          1.250         99.750");
    EXPECT_EQ(lines[14], "    5.000          0.000         98.125         98.125");
}

TEST(SectionListing, CatchPointsAreTheEndsOfTheEarthworkSurface) {
    Workspace work;
    const Polyline other{{-1, 1}, {1, 1}};
    store_survey(work, layered_project("", {"FINISHED", "SUBGRADE", "UNDERCUT", "OVERBREAK"}),
                 {{100, {other}}, {200, {other, other, {{-31.5, 104}, {0, 99}, {28, 97.5}}, other, other}}});
    work.state.FUNCODE = -3;
    work.run(KLPRNT, typing("0,200,N"));
    EXPECT_THAT(file_lines(work, "CPT"),
                ElementsAre("", "", "S T A T I O N     100.00            S T A T I O N     200.00",
                            "CL OFFSET      ELEVATION            CL OFFSET      ELEVATION", rule, "",
                            "                                       -31.50         104.00",
                            "                                        28.00          97.50"));

    // The listing passes over the two surfaces by their names wherever they stand, not only at the end of the list.
    const Polyline pavement{{-12, 100}, {12, 100}};
    const Polyline overbreak{{-22.91, 95}, {22.91, 95}};
    store_survey(work, layered_project("", {"PAVEMENT", "OVERBREAK", "UNDERCUT"}),
                 {{300, {other, pavement, overbreak, other}}});
    work.state.FUNCODE = -3;
    work.run(KLPRNT, typing("0,300,N"));
    EXPECT_THAT(file_lines(work, "CPT"), testing::Contains("   -12.00         100.00"));

    store_survey(work, layered_project(""), {});
    EXPECT_EQ(work.run(KLPRNT, "expect THERE IS NO DESIGN SURFACE").next, "KLMENU");
}

TEST(SectionListing, ARangeTakesTheSectionsAHundredthOutsideIt) {
    Workspace work;
    store_survey(work, layered_project(""), road({999.99, 1000, 1050, 1100, 1100.01}, 1));
    // A limit reaches 0.01 further out: 1000.01 still takes 1000 and 1000 takes 999.99, but
    // 1000.02 reaches only 1000.01 and so starts at 1050. The texts are padded to seven characters
    // to match the width of the station field.
    for (const auto& [range, first, last] : {std::tuple{"1000.01,1099.99", "1000.00", "1100.00"},
                                             {"1000.02,1099.98", "1050.00", "1050.00"},
                                             {"1000,1100", " 999.99", "1100.01"}}) {
        work.state.FUNCODE = -1;
        work.run(KLPRNT, typing(std::string(",") + range + ",,"));
        std::string stations;
        for (const std::string& line : file_lines(work, "XSC"))
            if (line.starts_with("S T A T I O N")) stations += line;
        EXPECT_THAT(stations, StartsWith(std::string("S T A T I O N    ") + first)) << range;
        EXPECT_THAT(stations, testing::EndsWith(last)) << range;
    }
}

TEST(SectionListing, AStationThatOccursTwiceIsAskedAbout) {
    Workspace work;
    work.put("DEQ", "1\r\n300,200\r\n");
    store_survey(work, layered_project(""), road({100, 250, 300, 200, 260, 400}, 1));
    work.state.FUNCODE = -1;
    // Both 250 and 260 lie in the stretch from 200 to 300 that occurs on either side of the
    // equation. Y takes the 250 before it and N the 260 after it, so the list runs through the
    // step back; the last N answers another question.
    work.run(KLPRNT, typing(",250,") + "expect OCCUR BEFORE EQUATION # 1" + typing("Y260,NN"));
    EXPECT_EQ(file_lines(work, "XSC")[2],
              "S T A T I O N     250.00            S T A T I O N     300.00            "
              "S T A T I O N     200.00            S T A T I O N     260.00");
}

TEST(SectionListing, AHundredthPastAnEquationKeepsToItsSide) {
    // Sections 300 and 200 stand at one place, before and after the step back: a limit typed a hundredth from one
    // of them takes that one alone, as the limit typed on it would.
    Workspace work;
    work.put("DEQ", "1\r\n300,200\r\n");
    store_survey(work, layered_project(""), road({100, 250, 300, 200, 260, 400}, 1));
    // In the first case 200.01 lies after the equation, so 300 must be missing; in the second
    // 299.99 lies before it, so 200 must be missing.
    const std::pair<std::string, Lines> cases[] = {
        {typing(",200.01,") + "expect OCCUR" + typing("N400,N"), {"200.00", "260.00", "400.00"}},
        {typing(",100,299.99,") + "expect OCCUR" + typing("YN"), {"100.00", "250.00", "300.00"}},
    };
    for (const auto& [keys, listed] : cases) {
        work.state.FUNCODE = -1;
        work.run(KLPRNT, keys);
        Lines stations;
        const std::string heads = file_lines(work, "XSC").at(2);
        // The heading takes 13 characters and the station the next 11. Reading one row of heads is
        // enough, since each case lists three stations and a row holds four.
        for (std::size_t at = heads.find("S T A T I O N"); at != std::string::npos; at = heads.find("S T A T", at + 1))
            stations.push_back(trimmed(heads.substr(at + 13, 11)));
        EXPECT_EQ(stations, listed) << keys;
    }
}

TEST(SectionListing, ALongGroupIsContinuedUnderFreshHeadingsWithoutLosingAPoint) {
    // A page of 30 lines has 7 of headings and a header of 6 lines, or later on of 1.
    for (const auto& [page_length, lines_on_pages] : {std::pair{30, std::vector{30, 30, 19}}, {-30, {30, 30, 9}}}) {
        Workspace work;
        store_survey(work, layered_project(""), road({100}, 40));
        work.state.PAGELEN = page_length;
        work.state.PRNSETUP = "\x0F";
        work.run(KLPRNT, typing(",0,100,,"));
        const Lines pages = split(work.device_output("LPT1"), "\f");
        std::vector<int> counts;
        for (const std::string& page : pages) counts.push_back(static_cast<int>(split(page, "\r\n").size()));
        ASSERT_EQ(counts, lines_on_pages);
        EXPECT_THAT(pages[0], testing::AllOf(StartsWith("\x0F==="), Not(HasSubstr("(continued)"))));
        EXPECT_THAT(pages[1], HasSubstr("\r\n      (continued)\r\n"));
        EXPECT_THAT(pages[2], testing::EndsWith("    39.00         139.00\r\n"));
    }
}

TEST(SectionListing, F1EndsAfterTheGroupInHand) {
    Workspace work;
    store_survey(work, layered_project(""), road({100, 200, 300, 400, 500}, 1));
    work.run(KLPRNT, typing(",0,500,,") + "interrupt F1\nexpect TERMINATED");
    // The first four stations form one group and are printed whole; 500 would have begun the
    // second. The form feed still ends the page.
    EXPECT_THAT(work.device_output("LPT1"),
                testing::AllOf(HasSubstr("400.00"), Not(HasSubstr("500.00")), testing::EndsWith("\f")));
}

TEST(SectionListing, APrinterThatIsNotReadyIsNoError) {
    Workspace work;
    store_survey(work, layered_project(""), road({100}, 1));
    // A directory stands where the device's output file would be, so opening the printer fails.
    ASSERT_EQ(mkdir((work.root + "/LPT1").c_str(), 0700), 0);
    EXPECT_EQ(work.run(KLPRNT, typing(",0,100,,") + "expect CHECK PRINTER STATUS\nkey SPACE").next, "KLMENU");
}

}  // namespace
}  // namespace vorentis
