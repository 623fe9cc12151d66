/*
 * Pins the text formats of cross-sections byte by byte, without a project or a screen. Reader
 * cases turn literal file contents into ShotSections or expect an Untranslatable that names the
 * line, and writer cases compare the exact rows for a known section. The placement cases then take
 * stations that a format has shortened and match them to the project's stations through
 * restore_stations. Most tests are tables of cases, with the input or its value printed on a
 * failure.
 */
#include <gmock/gmock.h>

#include "programs/kltran/card_formats.h"
#include "programs/kltran/placement.h"
#include "programs/kltran/readers.h"
#include "programs/kltran/template_writer.h"

namespace vorentis::kltran {
namespace {

// A Format is a heading, a layout and a flag. Each letter of a layout stands for one column of a
// field, so SSSSSSS is a station of seven columns.
const Format exchange{"", "", true};
const Format commas{"", "SSSSSSS,OOOOOO,LLLLLL"};
const Format blanks{"", "SSSSSSS OOOOOO LLLLLL"};
const Format coordinates{"", "NNNN,EEEE,LLL,DDDDDDDD"};
const Format illinois{"ILLINOIS D.O.T.", "SSSSSSSSSS OOOOOO LLLLLL OOOOOO LLLLLL"};
const Format arndt{"ARNDT, SOLOVAY - KIRWEN", "SSSSSSSSSSSSS   OOOOOOOOLLLLLLLL"};

TEST(Readers, HandWrittenFilesPinTheColumns) {
    // A shot is offset, height and elevation. A height of 0 means that the shot was given by
    // elevation alone.
    const ShotSections elevations{{1250, {{-12.5, 0, 112.3}, {0, 0, 113}}}};
    const ShotSections rods{{1250, {{-12.5, 115, 112.3}, {0, 115, 113}}}};
    // Where a file gives a rod, the elevation is the height less the rod: 115 - 2.7 = 112.3. Where
    // it gives coordinates, the centreline points of neighbouring stations give the direction:
    // from (N 0, E 0) to (N 0, E 100) the line runs east, so a point at N 5 lies left, at -5, and
    // one at N -3 lies right, at 3.
    const std::vector<std::tuple<Format, std::string, ShotSections>> cases{
        {exchange, "1250,2\r\n-12.5, 115, 112.3\r\n0 115 113\r\n\x1a", rods},
        {{"QVT"}, "000000020001250001L0010000123001250\n00000006\n000000020001250002R0010000130000000\n", elevations},
        {{"OMBRELL"}, "00000000001250000115000100027000125000000200000000", rods},
        {{"TERRAMEND"}, "1250 2\n-12.5 7 7 112.3\n0 7 7 113\n-1\nNOTES", elevations},
        {{"TENNESSEE D.O.T.", "SSSSSSOOOOOLLLLL"}, "125000 -125 1123\n125000    0 1130\n", elevations},
        // Stations in hundredths reach 1000+00 in eight digits: a limit of the project, not of the file's digits.
        {{"TENNESSEE D.O.T.", "SSSSSSSSOOOOOOLLLLLLOOOOOOLLLLLL"},
         "10000000  -205  7952     0  7965\n",
         {{100000, {{-20.5, 0, 795.2}, {0, 0, 796.5}}}}},
        {{"ILLINOIS D.O.T.", "SSSSS OOOO LLLL OOOO LLLL"}, "1250. -125 1123    0 1130\n", elevations},
        {commas, "12+50,-12.5,112.3\n\n1250.00,0,113\n", elevations},
        {commas, "12+50,-12.5,112.3\r\r1250.00,0,113\r", elevations},
        {commas, "1250,-12.5,112.30FT\n1250,0,113.0 FT\n", elevations},
        {{"", "SSSSSSSS,OOOOOO,LLLLLLLL"}, "STA12+50,-12.5L,112.3FT\n1250,0,EL 113\n", elevations},
        {blanks, "   1250  -12.5  112.3\n1250 0 113\n", elevations},
        {{"", "DDDDDD,OOOOO,III,RRR"}, "N1250,-12.5,115,2.7\nEDGE,0,115,2\n", rods},
        {{"LIETZ DATA TRANSFER", "08NNNNEEEELLLDDDDD"},
         "07JOB\n081000 490 99N1200\n081000 500 98C\n081000 504 97X\n089999 999 99TREE\n081100 500 96C1300\n",
         {{1200, {{-10, 0, 99}, {0, 0, 98}, {4, 0, 97}}}, {1300, {{0, 0, 96}}}}},
        {{"", "SSS,NNN,EEE,LL,DDDDDDDD"},
         "100,5,0,9,CP LEFT\n100,0,0,8,CL\n100,-3,0,7,CP RIGHT\n200,0,100,6,C\n200,2,100,5,\n",
         {{100, {{-5, 0, 9}, {0, 0, 8}, {3, 0, 7}}}, {200, {{0, 0, 6}, {-2, 0, 5}}}}},
        {{"", "SSS,DDD,NNN,EEE,LL"},
         "100,C  ,  0,  0, 8\n100,X  , -3,  0, 7\n100,TP , 50, 50, 1\n200,C  ,  0,100, 6\n",
         {{100, {{0, 0, 8}, {3, 0, 7}}}, {200, {{0, 0, 6}}}}},
    };
    for (const auto& [format, contents, expected] : cases)
        EXPECT_EQ(read_ascii(format, contents), expected) << contents;
}

template <typename Step>
void expect_refusal(Step step, const std::string& message) {
    // The step is passed as a callable so that the matcher itself can run it and catch the
    // exception. The message needs to contain the given text, not equal it.
    EXPECT_THAT(step, testing::ThrowsMessage<Untranslatable>(testing::HasSubstr(message)));
}

TEST(Readers, ABadFileIsRefusedAtItsLine) {
    std::string many_points;
    std::string many_sections;
    for (int number = 1; number <= 1000; ++number) {
        many_points += "100," + std::to_string(number) + ",5\n";
        many_sections += std::to_string(number) + ",0,5\n";
    }
    const std::vector<std::tuple<Format, std::string, std::string>> cases{
        {commas, "", "NO CROSS-SECTIONS"},
        {commas, "100,1,5\n100,2", "LINE 2: THE ELEVATION IS MISSING"},
        {commas, "100,1,5\r\r\n100,2\r", "LINE 3: THE ELEVATION IS MISSING"},
        {commas, "STATION,OFFSET,ELEV", "LINE 1: THE STATION CANNOT BE READ"},
        {commas, "100,-12.3456,5", "LINE 1: A VALUE IS WIDER"},
        {commas, "100,-12.5,112.3456", "LINE 1: A VALUE IS WIDER"},
        {blanks, "100 -12.3456 5", "LINE 1: A VALUE IS WIDER"},
        {illinois, "   1000.00 -123456   8124", "LINE 1: A VALUE IS WIDER"},
        {{"", "SSSSSSSS,OOOOOO,LLLLLL"}, "1000.000,-10.50,1812.75", "LINE 1: A VALUE IS WIDER"},
        {{"", "SSSSSSSS  OOOOOO  LLLLLL"}, "12345.678  -10.5  812.25", "LINE 1: A VALUE IS WIDER"},
        {{"", "SSS,OOOOOO,LLLLLL"}, "10+50,-12.5,112.3", "LINE 1: A VALUE IS WIDER"},
        {{"", "SS,OOOOOO,LLLLLL"}, "12+50,-12.5,112.3", "LINE 1: A VALUE IS WIDER"},
        {commas, "1250,-12.5,8.1225E+02", "LINE 1: A VALUE IS WIDER"},
        {commas, std::string("\nMZ\0\0", 5), "LINE 2: THIS IS NOT A TEXT FILE"},
        {commas, std::string(255, '1'), "LINE 1: THE LINE IS LONGER"},
        {commas, many_points, "LINE 1000: MORE THAN 999 POINTS"},
        {commas, many_sections, "LINE 1000: MORE THAN 999 CROSS-SECTIONS"},
        {exchange, "100,2\n1,0,5\n", "LINE 2: THE FILE ENDS"},
        {exchange, "100,1\n1,0,1E39\n", "LINE 2: A NUMBER IS TOO LARGE"},
        {{"QVT"}, "000000020001250001L00100001230", "LINE 1: THE LINE IS CUT SHORT"},
        {coordinates, "0,0,5,C100\n0,9,5,\n", "LINE 1: ONE CROSS-SECTION ALONE"},
        {coordinates, "0,0,5,C100\n50,9,5,N150\n", "LINE 2: THE CROSS-SECTION HAS NO CENTERLINE"},
    };
    for (const auto& each : cases)
        expect_refusal([&] { read_ascii(std::get<0>(each), std::get<1>(each)); }, std::get<2>(each));
}

TEST(Readers, ASlipInsideANumberIsRefusedNotReadAsAnotherNumber) {
    // A letter O for a zero, a comma for the point, and a key struck between digits.
    for (const std::string slip : {"82O.60", "826,60", "12X34", "1E3", "--5"}) {
        // The slip is padded on the left to the eight columns of the elevation field, so 82O.60
        // gets two blanks. Without them the value would stand in the wrong columns and the case
        // would no longer test the slip alone.
        const std::string line = "      2900.00  1   -8.00" + std::string(8 - slip.size(), ' ') + slip;
        expect_refusal([&] { read_ascii(arndt, "      2900.00  1   -8.00  826.60\n" + line); },
                       "LINE 2: THE ELEVATION CANNOT BE READ");
    }
    expect_refusal([] { read_ascii(commas, "1O0,-1,5"); }, "LINE 1: THE STATION CANNOT BE READ");
    // The faulty northing is on the second row, so the count of lines is checked in a layout of
    // coordinates as well.
    expect_refusal([] { read_ascii(coordinates, "0,0,5,C100\n12X4,9,5,\n"); }, "LINE 2: THE NORTHING CANNOT BE READ");
}

TEST(Writers, PinTheColumns) {
    // The first shot has no height and the second has one, so each writer has to show both ways of
    // giving an elevation.
    const ShotSection section{1250, {{-0.5, 0, 812.35}, {0, 815, 812.999}}};
    // After L or R come seven digits of base height, four of difference and five of offset, in
    // hundredths. 0080000 1235 00050 is 800.00 + 12.35 at 0.50 left; 0081500 0200 00000 is the
    // height 815.00 with a rod of 2.00, cut from 2.001.
    EXPECT_EQ(qvt_text(section, false),
              "000000050001250001L0080000123500050\r\n000000040001250002R0081500020000000\r\n");
    EXPECT_EQ(ombrell_text(section),
              "00000000001250000000000108123500005000\r\n00000000001250000815000200020000000000\r\n");
    // The elevation 812.999 is cut to 812.99 and not rounded to 813.00.
    EXPECT_EQ(arndt_text(section), "      1250.00  2    -.50  812.35    0.00  812.99\r\n");
    // The columns take the integer part of each value in hundredths: 9525.7 and 2053.7 are written 9525 and 2053, and
    // the 29 of 700.29 - 700 is not lost to the binary fraction.
    const ShotSection shot_by_elevation{1250, {{-20.537, 0, 795.257}, {-0.29, 0, 700.29}}};
    // With true, both shots share one row over the base 700.00: 9525 at 02053, then 0029 at 00029.
    EXPECT_EQ(qvt_text(shot_by_elevation, true), "000000020001250001L0070000952502053002900029\r\n");
    EXPECT_EQ(ombrell_text(shot_by_elevation), "0000000000125000000000010795250020530007002900002900\r\n");
    for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{
             {25, "25.000"}, {1234.5, "1234.5"}, {9.96, " 10"}, {9.996, "10.0"}, {-0.5, "-.500"}, {0, "0.00"}})
        EXPECT_EQ(number_in_width(value, text.size()), text);

    // Point numbers start at 99 and run on from one call to the next, so the second text of the
    // same writer begins with 101. The three columns of elevation round here: 812.999 becomes 813.
    TemplateWriter staking({"", "PPP,OOOO,LLL,DDDDDDDDDDDDDDDD"}, {99, true, 2});
    EXPECT_EQ(staking.text(section, {}), "99 ,-.50,812,CP LEFT  1250.00\r\n100,0.00,813,CP RIGHT 1250.00\r\n");
    EXPECT_THAT(staking.text(section, {}), testing::StartsWith("101,"));

    // What a station field makes of 1000.125, for the warning that an export gives.
    const std::vector<std::pair<Format, std::optional<double>>> stations{
        {{"", "SSSSSSS,OO,LL"}, 1000.13},
        {{"", "SSSSSSSS,OO,LL"}, 1000.125},
        {{"TENNESSEE D.O.T.", "SSSSSS,OO,LL"}, 1000.13},
        {{"", "SSS,OO,LL"}, std::nullopt},
        {{"", "OO,LL,DDDDDD"}, std::nullopt},
    };
    for (const auto& [format, written] : stations)
        EXPECT_EQ(TemplateWriter(format, {}).written_station(1000.125), written) << format.layout;
}

TEST(Writers, RefuseWhatTheColumnsCannotHold) {
    // An elevation of 101 above a height of 100 would need a rod of -1.
    expect_refusal([] { qvt_text({50, {{0, 100, 101}}}, true); }, "STATION 50: THE FORMAT CANNOT HOLD A NEGATIVE ROD");
    // An offset of 1000 is 100000 in hundredths, six digits for a field of five.
    expect_refusal([] { qvt_text({50, {{1000, 0, 101}}}, true); }, "OFFSET HAS TOO MANY DIGITS");
    expect_refusal([] { ombrell_text({50, {{-5, 0, 9}, {5, 0, 9}}}); }, "POINT ON THE CENTERLINE");
    // -15 needs three columns, and the offset field has two.
    expect_refusal([] { TemplateWriter({"", "SS,OO,LL"}, {}).text({50, {{-15, 0, 9}}}, {}); }, "-15 DOES NOT FIT");
}

TEST(Placement, AStationOfACoarseFormatIsTheSectionItWasWrittenFrom) {
    const StationGrain cut{0.01, true};
    const StationGrain rounded{0.01, false};
    // Each case gives the grain, the project's stations, the station read and the station wanted.
    // A station read stays as it is when nothing fits: 1000.131 would be cut to 1000.13, and
    // 1000.114 lies .006 away, more than half a hundredth. Cutting goes toward zero, so -5.128
    // belongs to -5.12.
    const std::vector<std::tuple<StationGrain, std::vector<double>, double, double>> cases{
        // 1000.128 is written 1000.12; 1000.118, though nearer, would be written 1000.11.
        {cut, {1000.118, 1000.128}, 1000.12, 1000.128},
        // As another program that rounds would write it.
        {cut, {1000.115}, 1000.12, 1000.115},
        {cut, {1000.131, 1000.114}, 1000.12, 1000.12},
        {rounded, {1000.125}, 1000.13, 1000.125},
        {rounded, {1000.1351}, 1000.13, 1000.13},
        {cut, {-5.128}, -5.12, -5.128},
    };
    for (const auto& [grain, project_stations, read, expected] : cases) {
        std::vector<XSECROW> project;
        for (const double station : project_stations) project.push_back({station});
        // One section without shots is enough, because only its station is restored.
        ShotSections file{{read}};
        restore_stations(file, project, grain);
        EXPECT_EQ(file[0].station, expected) << read;
    }
}

// A section of the project is the one that a single section of the file was written from: two new sections near an
// old one must not both become it.
TEST(Placement, AStationOfTheProjectIsGivenToOneSectionOfTheFile) {
    const StationGrain cut{0.01, true};
    // In the last case both project stations would be cut to 1000.12. The nearer 1000.121 goes to
    // 1000.12, which leaves 1000.126 for 1000.13.
    const std::vector<std::tuple<std::vector<double>, std::vector<double>, std::vector<double>>> cases{
        {{1000.125}, {1000.12, 1000.13}, {1000.125, 1000.13}},
        // The one that the format writes with these digits comes first, wherever it stands in the file.
        {{1000.125}, {1000.13, 1000.12}, {1000.13, 1000.125}},
        {{1000.121, 1000.126}, {1000.12, 1000.13}, {1000.121, 1000.126}},
    };
    for (const auto& [project_stations, read, expected] : cases) {
        std::vector<XSECROW> project;
        for (const double station : project_stations) project.push_back({station});
        ShotSections file;
        for (const double station : read) file.push_back({station});
        restore_stations(file, project, cut);
        std::vector<double> restored;
        for (const ShotSection& section : file) restored.push_back(section.station);
        // The lists are compared in order, so the sections must also keep the places they had in
        // the file.
        EXPECT_EQ(restored, expected) << read.front();
    }
}

}  // namespace
}  // namespace vorentis::kltran
