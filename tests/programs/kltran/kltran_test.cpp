/*
 * Runs the translation program from its menu to the stored project, importing and exporting
 * cross-sections in each kind of format. Translation::take_in writes a file and imports it,
 * put_out exports and returns the file, and stored reads the project's shots back, so a round trip
 * is one call after another on the same path. Tests of refusals also check that the project or the
 * old file is unchanged. HostRun replaces the menu choices with a state file, as a calling program
 * hands it over, and checks the error number that comes back.
 */
#include "programs/kltran/kltran.h"

#include <gmock/gmock.h>

#include "lib/alignment/alignment_files.h"
#include "lib/design/station_range.h"
#include "lib/frame/state_file.h"
#include "lib/project/project_file.h"
#include "programs/kltran/format_library.h"
#include "programs/kltran/surface_data.h"
#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis::kltran {
namespace {

using testing::ElementsAre;

// Every test starts with a project of two surfaces, SOIL as 1 and ROCK as 2, and no sections.
class Translation : public testing::Test {
protected:
    static constexpr int own = 1;
    // Eight formats come with the library, so the first one that a test adds stands at place 9,
    // counted from 1.
    static constexpr int first_added = 9;

    Translation() { start_project(); }

    // Called again within a test, this replaces the project by an empty one, so that sections
    // found later can only come from the next import. The second value, 10, is the number of
    // points that a section has room for.
    void start_project() { space.put("RDP", "0,10,2,0,0\nSOIL,0,N,P\nROCK,0,N,P\n1,1\n1,1\n"); }
    FormatLibrary library() { return read_format_library(space.disk, KLTRNSFR, "VORENTIS"); }

    // Formats are appended, so the places of those already in the library do not change.
    void add_formats(const std::vector<std::string>& layouts) {
        FormatLibrary formats = library();
        for (const std::string& layout : layouts) formats.push_back({"MINE", layout});
        write_format_library(space.disk, KLTRNSFR, formats);
    }

    // Places count from 1 and the cursor starts on the first: surface 1 and format 3 give ENTER,
    // then DOWN DOWN ENTER.
    static std::string choices(int surface, int format) {
        std::string keys = typing("FILE.TXT,") + "key ";
        for (const int place : {surface, format}) {
            for (int step = 1; step < place; ++step) keys += "DOWN ";
            keys += "ENTER ";
        }
        return keys + '\n';
    }

    // Imports the file through the second menu entry. Empty contents leave the file on disk alone,
    // which lets a test read back what put_out has just written. The text in then answers whatever
    // the program asks after the choices.
    Outcome take_in(const std::string& contents, int surface = 1, int format = own,
                    const std::string& then = "type T") {
        if (!contents.empty()) space.disk.write(file, contents);
        return space.run(KLTRAN, "key DOWN ENTER" + choices(surface, format) + then + "\ntype E");
    }

    // Returns what the file holds after the run. When the export is refused that is the earlier
    // content, which several tests rely on.
    std::string put_out(int format, const std::string& then = "", int surface = 1) {
        space.run(KLTRAN, "key DOWN DOWN ENTER" + choices(surface, format) + then + "\ntype E");
        return space.disk.read(file);
    }

    ShotSections stored(int surface = 1) { return read_shots(space.files, {read_project(space.files), surface}); }

    Workspace space;
    const std::string file = R"(C:\DATA\FILE.TXT)";
};

TEST_F(Translation, EveryFormatComesBackAsItWentOut) {
    // Station 100000.00 takes nine characters, hence nine columns for S in both layouts.
    add_formats({"SSSSSSSSS IIIIIII OOOOOOO RRRRRRR OOOOOOO RRRRRRR", "SSSSSSSSS;OOOOOOO;LLLLLLL"});
    const std::string survey =
        "1250.5,7\n-30,0,798.9\n-20,0,812.3\n-9.5,0,812.4\n-.5,815.2,812.5\n0,815.2,811\n8,820,813.7\n99.9,0,900\n"
        "1300,1\n0,0,5\n100000,1\n0,0,5\n";
    // Formats that write elevations alone lose the height of the instrument, and their shots are
    // expected back with a height of 0.
    const std::vector<std::pair<int, bool>> formats_and_whether_heights_survive{
        {own, true}, {2, true}, {3, true}, {4, false}, {5, false}, {7, false}, {8, false}, {9, true}, {10, false}};
    for (const auto& [format, heights] : formats_and_whether_heights_survive) {
        start_project();
        take_in(survey);
        ShotSections expected = stored();
        // Checks the import itself first; otherwise a height lost there would be missing from both
        // sides of the comparison below.
        ASSERT_EQ(expected.at(0).shots.at(3), (Shot{-0.5, 815.2F, 812.5}));
        for (Shot& shot : expected[0].shots) shot.height = heights ? shot.height : 0;
        const std::string text = put_out(format);
        // The project is emptied between export and import, so the sections compared come from the
        // exported text alone.
        start_project();
        EXPECT_EQ(take_in("", 1, format).next, "KLCOOR") << text;
        EXPECT_EQ(stored(), expected) << text;
    }
}

TEST_F(Translation, CoordinatesFollowTheCurveAndTheEquation) {
    // North to (0, 1000), then east; the quarter circle of radius 200 about (200, 800) runs from 800 to 1114.16.
    Alignment alignment{{}, {.point = {0, 1000}, .radius = 200}, {.point = {1000, 1000}}};
    restation(alignment);
    add_formats({"SSSS,EEEEEE,NNNNNN,LL,D"});
    take_in("900,1\n10,0,5\n1000,1\n0,0,5\n3000,1\n0,0,5\n3200,1\n-20,0,5\n");
    // Without an alignment a layout of coordinates cannot be written, so this export comes before
    // the alignment is stored.
    put_out(first_added, "expect YOU MUST ENTER A SURVEY ALIGNMENT FIRST");
    ProjectUpdate update(space.files);
    write_alignment(update, KLDAG, alignment);
    // Station 1000 back is 3000 ahead, so 3200 lies 1200 along the line. The sections at 1000 and
    // 3000 are at the same place, and the text has a row for 1000 alone.
    write_equations(update, KLDEQ, {{1000, 3000}});
    update.commit();
    // (200 - 190 cos 0.5, 800 + 190 sin 0.5); (200 - 200 cos 1, 800 + 200 sin 1); (200 + 1200 - 1114.16, 1000 + 20).
    EXPECT_EQ(put_out(first_added),
              " 900,33.259,891.09, 5, \r\n1000,91.940,968.29, 5, \r\n3200,285.84,1020.0, 5, \r\n");
}

TEST_F(Translation, StakingCoordinatesOfTheEarthworkSurfaceComeBackAsOffsets) {
    // The right-angled bend of radius 300 begins 300 before the corner, at 700, so station 650
    // lies on the straight and 800 and 900 on the curve.
    Alignment alignment{{.point = {5000, 9000}}, {.point = {4000, 9000}, .radius = 300}, {.point = {4000, 8000}}};
    restation(alignment);
    ProjectUpdate update(space.files);
    write_alignment(update, KLDAG, alignment);
    update.commit();
    space.put("RDP", "0,10,1,1,0\nSOIL,0,N,P\nGRADE\n1,1\n1,1\n");
    // The first layout carries an elevation and the second a height and a rod, so heights survive
    // in the second alone.
    add_formats({"SSSSSS,NNNNNNNNNN,EEEEEEEEEE,LLLLLLL,DDDDDDDDDDDDDDDDD",
                 "SSSSSS NNNNNNNNNN EEEEEEEEEE IIIIIII RRRRRRRR DDDDDDDD"});
    std::string sections;
    for (const std::string station : {"650", "800", "900"})
        sections += station + ",4\n-31.5,0,95\n-12,105.5,99.75\n0,105.5,100\n27.25,0,103\n";
    take_in(sections);
    for (const int format : {first_added, first_added + 1}) {
        take_in(sections, 2);
        ShotSections expected = stored(2);
        for (ShotSection& section : expected)
            for (Shot& shot : section.shots) shot.height = format == first_added ? 0 : shot.height;
        const std::string text = put_out(format, "", 2);
        // Sections with no points empty the surface but keep the stations, so a failed import
        // could not pass on shots left from before.
        take_in("650,0\n800,0\n900,0\n", 2);
        take_in(text, 2, format);
        EXPECT_EQ(stored(2), expected) << text;
    }
}

TEST_F(Translation, EverythingStaysWithItsStation) {
    take_in("100,1\n0,0,10.125\n300,1\n0,0,30\n");
    // Station 250 is new and 300 is known. The shots of 300 share the offset 4, and the second is
    // stored at 4.002 to keep them apart in their order.
    take_in("300,2\n4,0,23\n4,0,22\n250,1\n0,0,1\n", 2, own,
            "type T\nexpect NO CROSS-SECTION\nexpect 250.00\nkey SPACE");
    Project project = read_project(space.files);
    // Index 1 is the section at 250. It is marked so that the test can follow it when 200 is
    // inserted before it and it moves to index 2.
    project.sections[1].kind = SectionKind::control;
    ProjectUpdate update(space.files);
    PROJSAVE(update, project);
    update.write("TMF", "10");
    update.commit();

    // Eleven points exceed the room for ten, so the project has to grow to 20. They are written
    // from offset 11 down to 1, and the import has to sort them.
    std::string wide = "200,11\n";
    for (int offset = 11; offset > 0; --offset) wide += std::to_string(offset) + ",0,0,20\n";
    take_in(wide, 1, 8);
    project = read_project(space.files);
    EXPECT_EQ(project.MNOP, 20);
    EXPECT_TRUE(project.sections.at(2).control());
    EXPECT_EQ(stored()[0], (ShotSection{100, {{0, 0, 10.125}}}));
    EXPECT_EQ(stored()[1].shots.front().offset, 1);
    // The control section at 250 is left out of this list. Station 200 is there with no shots,
    // because it was imported for surface 1.
    EXPECT_THAT(stored(2),
                ElementsAre(ShotSection{100}, ShotSection{200}, ShotSection{300, {{4, 0, 23}, {4.002F, 0, 22}}}));
    EXPECT_FALSE(space.files.exists("TMF"));
}

TEST_F(Translation, StationsRepeatedBehindAnEquationAreOtherSections) {
    // Station 300 back is 100 ahead, so stations 100 and 200 occur once before the equation and
    // once after it.
    space.put("DEQ", "1\n300,100\n");
    take_in("100,1\n0,0,1\n200,1\n0,0,2\n");
    // A 100 that follows 300 in the file can only be the one ahead of the equation. The five
    // sections therefore stand as 100, 200, 300, 100, 200, and the elevations 1 to 5 show that
    // order.
    take_in("300,1\n0,0,3\n100,1\n0,0,4\n200,1\n0,0,5\n");
    take_in("100,1\n0,0,-1\n300,1\n0,0,-3\n100,1\n0,0,-4\n", 2);
    const ShotSections ground = stored();
    ASSERT_EQ(ground.size(), 5U);
    for (int index = 0; index < 5; ++index) EXPECT_EQ(ground[index].shots.at(0).elevation, index + 1);
    // The second 100 of the file reaches index 3, not the first section of the same number.
    EXPECT_EQ(stored(2)[3].shots.at(0).elevation, -4);
}

TEST_F(Translation, NothingIsLostToARefusal) {
    std::string full;
    // 999 sections fill the project to its limit, so station 1000 below is one too many.
    for (int station = 1; station <= 999; ++station) full += std::to_string(station) + ",1\n0,0,-5\n";
    take_in(full);
    const std::string project = space.get("RDP");
    EXPECT_EQ(take_in("5,2\n0,0,", 1, own, "expect LINE 2\nkey SPACE").next, "KLMENU");
    take_in("1000,1\n0,0,1\n", 1, own, "type T\nexpect MORE THAN 999\nkey SPACE\ntype S\nexpect NO TERMINAL\ntype E");
    EXPECT_EQ(space.get("RDP"), project);
    // The export stops at the first section, so the file still holds the text of the refused
    // import before it.
    EXPECT_EQ(put_out(2, "expect STATION 1: \nkey SPACE"), "1000,1\n0,0,1\n");
}

TEST_F(Translation, OmbrellNamesTheCrossSectionWithoutACentrelineShot) {
    constexpr int ombrell = 3;
    // Its offsets have no sign, so only a shot at 0 parts the left from the right. A section all on the left needs
    // none.
    const std::string survey = "100,3\n-5,0,9\n0,0,8\n5,0,9\n150,1\n-5,0,9\n200,2\n-5,0,9\n5,0,9\n";
    take_in(survey);
    // Station 150 has a shot on the left alone and passes; 200 has shots on both sides and none at
    // 0, so it is the one named.
    space.run(KLTRAN, "key DOWN DOWN ENTER" + choices(1, ombrell) +
                          "expect STATION 200: THE FORMAT NEEDS A POINT ON THE CENTERLINE\nkey SPACE\ntype E");
    EXPECT_EQ(space.disk.read(file), survey);
}

TEST_F(Translation, AStationReadFromACoarserFormatIsTheSectionItWasWrittenFrom) {
    constexpr int qvt = 2;
    constexpr int arndt = 4;
    set_units(space.state, false);
    // Both formats cut a station to hundredths: 1000.125 is written 1000.12, 1000.378 is written 1000.37.
    const std::vector<double> stations{1000, 1000.125, 1000.25, 1000.378};
    // The layer on surface 2 is there to show whether a section is really matched. If 1000.12 came
    // in as a new section, the list of stations would grow beside the one that holds the layer.
    std::string ground;
    std::string layer;
    for (const double station : stations) {
        ground += number_text(station) + ",2\n-5,0,9.5\n5,0,9.25\n";
        layer += number_text(station) + ",1\n0,0,7\n";
    }
    take_in(ground);
    take_in(layer, 2);
    const ShotSections expected = stored();
    const ShotSections layers = stored(2);
    for (const int format : {qvt, arndt}) {
        // The warning lists the two stations that lose a digit; 1000.25 is exact in hundredths and
        // is not named.
        const std::string text =
            put_out(format,
                    "expect THE FORMAT CANNOT CARRY EVERY DIGIT OF THESE STATIONS\nexpect 1000.125   1000.378 \n"
                    "key SPACE");
        take_in("", 1, format);
        EXPECT_EQ(section_stations(read_project(space.files)), stations) << text;
        EXPECT_EQ(stored(), expected) << text;
        // Reading the ground back must leave the shots of the other surface with their sections.
        EXPECT_EQ(stored(2), layers) << text;
    }
}

TEST_F(Translation, AFormatThatWouldWriteTwoSectionsAsOneIsRefused) {
    constexpr int qvt = 2;
    constexpr int ombrell = 3;
    constexpr int arndt = 4;
    constexpr int tennessee = 7;
    constexpr int terramend = 8;
    set_units(space.state, false);
    // 1000.121 and 1000.124 are both 1000.12 in hundredths, and a reader takes the second for more of the first.
    take_in("1000,1\n0,0,9\n1000.121,1\n0,0,9\n1000.124,1\n0,0,9\n1000.2,1\n0,0,9\n");
    // The known text shows whether a refused export has touched the file: it must still be OLD
    // after each format.
    space.disk.write(file, "OLD");
    for (const int format : {qvt, ombrell, arndt, tennessee})
        EXPECT_EQ(put_out(format,
                          "expect STATION 1000.124: WRITTEN 1000.12, THE SAME AS 1000.121 BEFORE IT\n"
                          "expect NO FILE WAS WRITTEN\nkey SPACE"),
                  "OLD");
    // These count the points of each section, or carry every digit.
    EXPECT_THAT(put_out(own), testing::HasSubstr("1000.124"));
    EXPECT_THAT(put_out(terramend), testing::HasSubstr("1000.124"));
}

TEST_F(Translation, NewSectionsBesideAnOldOneInACoarseFormatStayNew) {
    constexpr int arndt = 4;
    set_units(space.state, false);
    take_in("1000,1\n0,0,9\n1000.125,1\n0,0,9\n");
    // 1000.12 is how the format writes 1000.125, and 1000.13 lies half a hundredth from it: only one of them is it.
    take_in("      1000.12  1    0.00    8.00\r\n      1000.13  1    0.00    7.00\r\n", 1, arndt);
    EXPECT_EQ(section_stations(read_project(space.files)), (std::vector<double>{1000, 1000.125, 1000.13}));
    // The old section takes the elevation 8 from the row of 1000.12, replacing its 9, so 1000.13
    // has to be the new one.
    EXPECT_EQ(stored().at(1).shots, (std::vector<Shot>{{0, 0, 8}}));
}

TEST_F(Translation, AFailingDiskLeavesTheOldProjectOrTheNew) {
    take_in("5,1\n0,0,9\n");
    // Eleven shots are more than the ten the project has room for, so the load must also enlarge
    // the project, not just add to it.
    const ShotSections file_sections{{5, std::vector<Shot>(11, {0, 0, 1})}};
    // The load is repeated with a disk change failing each time, and an Error is turned into the
    // outcome of the error screen. The bound of five makes sure that the load really goes through
    // several changes that can fail.
    EXPECT_GT(space.fail_each_change([&] {
        try {
            ITFLOAD(space.files, space.state, {read_project(space.files), 2}, file_sections, [](double) {});
            return Outcome{"KLCOOR"};
        } catch (const Error&) {
            return Outcome{"KLEROR"};
        }
    }),
              5);
}

TEST_F(Translation, AHostRunIntoTheSurveySetAsksForNoEndAreas) {
    // The survey set starts as a copy of the project, and the assertions below read it back
    // through SectionSet::survey.
    space.put("SDP", space.get("RDP"));
    space.state.STAFMT = "#####.##";
    space.state.RUNMODE = space.state.FUNCODE = space.state.TWOALIGN = 1;
    space.disk.write(file, "1234567,1\n0,0,5\n");
    // The host's request is the state line followed by the file name, so the script needs no
    // surface or format choices.
    space.disk.write(KLCOMVAR, state_line(space.state) + "\"FILE.TXT\"\r\n");
    EXPECT_EQ(space.run(KLTRAN, "key ENTER ENTER").next, "DOS");
    EXPECT_EQ(read_project(space.files, SectionSet::survey).sections.at(0).station, 1234567);
    EXPECT_EQ(space.disk.read(space.files.path("SE1", ".ITF")).substr(0, 16), "1234567.00,  1\r\n");
    EXPECT_FALSE(space.files.exists("SEC"));
}

TEST_F(Translation, AValueThatTheFormatWouldMisreadRefusesTheFile) {
    constexpr int arndt = 4;
    constexpr int illinois = 5;
    add_formats({"SSSSSSSS,OOOOOO,LLLLLL"});
    take_in("1000,1\n0,0,5\n");
    // In the first case 1812.75 has seven characters for six columns; cut to its field it would be
    // read as 1812.7, a believable but wrong elevation.
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {first_added, "1000.000,-10.50,1812.75\n", "LINE 1: A VALUE IS WIDER THAN ITS FIELD"},
        {illinois, "   1000.00 -123456   8124\n", "LINE 1: A VALUE IS WIDER THAN ITS FIELD"},
        {arndt, "      1000.00  1   -8.00  826.60\n      1000.00  1    8.00  82O.60\n",
         "LINE 2: THE ELEVATION CANNOT BE READ"},
    };
    for (const auto& [format, contents, message] : cases) {
        space.disk.write(file, contents);
        // The snapshot is taken after the bad file is written, so the comparison shows just what
        // the import did.
        const FileContents before = space.data_files();
        EXPECT_EQ(take_in("", 1, format, "expect " + message + "\nkey SPACE").next, "KLMENU") << contents;
        EXPECT_EQ(space.data_files(), before) << contents;
    }
}

/// A file that a host hands over and the format that it names, refused in some way.
struct HostFile {
    const char* name;
    int FUNCODE;
    const char* script;
    int ERRNUM;
};

// Runs the program as a host would, with the job, the function and the file name taken from the
// state file.
class HostRun : public Translation {
protected:
    static constexpr int export_format = 2;

    HostRun() {
        add_formats({"SSSS,NNNNNN,EEEEEE,LL,D"});
        // The elevation of -5 is one that the format at place 2 cannot hold, so an export to it is
        // refused at station 100.
        take_in("100,1\n0,0,-5\n");
        space.disk.write(file, "100,2\n0,0,5\n");
        space.disk.write(R"(C:\DATA\SLIP.TXT)", "100,1\n0,0,82O.60\n");
    }

    void hand_over(const char* JOBCODE, const HostFile& each) {
        space.state.RUNMODE = 1;
        space.state.JOBCODE = JOBCODE;
        space.state.FUNCODE = each.FUNCODE;
        // The name goes in as given, so an empty one leaves an empty line after the state.
        space.disk.write(KLCOMVAR, state_line(space.state) + each.name + "\r\n");
    }

    // A missing file, or none named, cannot be asked for again. A host imports in the system's own format, which
    // is read value by value: there no value can be wider than its field, and a letter in a number is refused.
    static constexpr HostFile refused_files[] = {
        {"MISSING.TXT", own, "expect BAD PATH OR FILE NAME", 53},
        {"", own, "expect BAD PATH OR FILE NAME", 64},
        {"", export_format, "expect BAD PATH OR FILE NAME", 64},
        {"SLIP.TXT", own, "key ENTER\nexpect LINE 2: A NUMBER IS MISSING OR CANNOT BE READ\nkey SPACE", 9},
    };
};

TEST_F(HostRun, AHostLearnsOfARefusal) {
    const FileContents before = space.data_files();
    const COMVAR given = space.state;
    // The added layout needs coordinates and no alignment is stored, so it ends with 53. So does
    // the job NEW, which has no project. A job code that contains a path is refused with 64.
    std::vector<std::pair<const char*, HostFile>> cases{
        {"ABC", {"FILE.TXT", own, "key ENTER\nexpect LINE 2\nkey SPACE", 9}},
        {"ABC", {"FILE.TXT", export_format, "key ENTER\nexpect STATION 100\nkey SPACE", 50}},
        {"ABC", {"FILE.TXT", first_added, "key ENTER", 53}},
        {"NEW", {"FILE.TXT", own, "", 53}},
        {R"(X\..\KLRDPABC)", {"FILE.TXT", own, "", 64}},
    };
    for (const HostFile& each : refused_files) cases.emplace_back("ABC", each);
    for (const auto& [JOBCODE, each] : cases) {
        hand_over(JOBCODE, each);
        EXPECT_EQ(space.run(KLTRAN, each.script).next, "KLEROR") << each.name << ' ' << each.ERRNUM;
        EXPECT_EQ(space.state.ERRNUM, each.ERRNUM) << each.name;
        // The state is put back so that the error number and job code of one case do not reach the
        // next.
        space.state = given;
        EXPECT_EQ(space.data_files(), before) << each.name;
    }
}

TEST_F(HostRun, ARefusedFileEndsTheRunOnTheErrorScreen) {
    const FileContents before = space.data_files();
    for (const HostFile& each : refused_files) {
        hand_over("ABC", each);
        const std::string state_file = space.disk.read(KLCOMVAR);
        // The expected error number is filled into the mask, so the screen and the state file must
        // agree on it.
        const std::string error_screen = masked("\nexpect ERROR NUMBER ##    LINE", each.ERRNUM) + "\nkey SPACE";
        const ConsoleRun run =
            space.run_console("KLTRAN", each.script + error_screen, state_file.substr(state_file.find("\r\n") + 2));
        EXPECT_EQ(run.status, 2) << each.name << run.errors;
        // The console run reports through the state file on disk, so the number is read from there
        // and not from space.state.
        TextReader reader(space.disk.read(KLCOMVAR));
        EXPECT_EQ(read_state(reader).ERRNUM, each.ERRNUM) << each.name;
        EXPECT_EQ(space.data_files(), before) << each.name;
    }
}

TEST_F(Translation, TheLibraryKeepsOnlyAcceptableFormatsAndGuardsItsOwn) {
    // HALF is refused for its layout SS*, while MINE is accepted, completed and then copied as
    // TWIN.
    space.run(KLTRAN, "key ENTER ENTER\nexpect SUBJECT TO EDIT\nkey END\ntype DD\nexpect SUBJECT TO DELETION" +
                          typing("AHALF,SS*") + "expect UNACCEPTABLE" + typing("YAMINE,SS1;OO*NH") +
                          "expect END HELP\ntype E\nkey DOWN\ntype L*CCRTWIN\nkey ENTER\ntype CCDDYEE");
    const FormatLibrary formats = library();
    // Eight supplied formats and the two added ones: the attempts to edit and delete a supplied
    // format have removed none.
    ASSERT_EQ(formats.size(), 10U);
    // Five characters and 51 blanks put the L in column 57, and the stored layout is padded to 254
    // columns.
    EXPECT_EQ(formats[8], (Format{"MINE", padded("SS;OO" + blanks(51) + "L", 254)}));
    EXPECT_EQ(formats[9], (Format{"TWIN", formats[8].layout}));
}

}  // namespace
}  // namespace vorentis::kltran
