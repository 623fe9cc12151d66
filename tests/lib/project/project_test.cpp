/*
 * Reads project files from literal text into a Project, then checks the bytes that a committed
 * ProjectUpdate leaves in the workspace. Sections hold record numbers, by which SectionStore and
 * SectionReader find their points, so the project and its point files have to agree. The last test
 * creates a project through its dialogue instead.
 */
#include <gtest/gtest.h>

#include "lib/project/new_project.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

TEST(ProjectFile, ReadsEitherFormAndWritesItsOwn) {
    Workspace space;
    // The field after the station carries a section's kind as well as its first record: 12.1 is
    // read as a control section in record 12, and -3 as a phantom section in record 3.
    space.put("RDP",
              "3,40,2,1,0\n\"TOP SOIL\",-10,\"S\",\"P\"\nROCK,20,N,A\nSUBGRADE\n"
              "123456.78,12.10000000149012,1,0\n200,-3,0,0\n-5.5,1,2,1\n3,13,4,5\n1,3\n 1 , 2\n");
    Project project = read_project(space.files);
    EXPECT_EQ(project.sections[0], (XSECROW{123456.78, SectionKind::control, {12, 1, 0}}));
    EXPECT_EQ(project.sections[1], (XSECROW{200, SectionKind::phantom, {3, 0, 0}}));
    // A list gives its count, the next unused record, then the freed ones. Taking from 3,13,4,5
    // yields the freed 5 and leaves 2,13,4; taking from 1,3, where nothing is freed, yields 3 and
    // moves the next unused record on to 4.
    EXPECT_EQ(project.free_records[0].take(), 5);
    EXPECT_EQ(project.free_records[1].take(), 3);

    ProjectUpdate update(space.files);
    PROJSAVE(update, project);
    update.commit();
    EXPECT_EQ(space.get("RDP"),
              "3,40,2,1,0\r\nTOP SOIL,-10,S,P\r\nROCK, 20,N,A\r\nSUBGRADE\r\n"
              " 123456.78, 12.1, 1, 0\r\n 200,-3, 0, 0\r\n-5.5, 1, 2, 1\r\n 2 , 13, 4\r\n 1 , 4\r\n 1 , 2\r\n");
}

TEST(ProjectFile, DamageIsANumberedError) {
    Workspace space;
    for (const char* contents :
         {"", "0,9,1,0,0\nA,0,N,P\n1,1", "0,40,11,0,0\n", "0,40,1,0,0\nA,0,X,P\n1,1",
          "1,40,1,0,0\nA,0,N,P\n100,99999\n1,1", "0,40,1,0,0\nA,0,N,P\n2,1", "1,40,1,0,0\nA,0,N,P\n100,1\n1,2\n1,2"}) {
        space.put("RDP", contents);
        EXPECT_THROW(read_project(space.files), Error) << contents;
    }
}

TEST(SectionStore, GrowingKeepsWhatTheUpdateHasWritten) {
    Workspace space;
    Project project = empty_project(10);
    project.add_surface(SurfaceClass::design, {"SUBGRADE"});
    project.sections = {project.blank_section(0), project.blank_section(50, SectionKind::phantom),
                        project.blank_section(100)};
    const Polyline small{{-1, 5}, {1, 6}};
    const Polyline large(21, {0, 7});

    ProjectUpdate update(space.files);
    SectionStore store(update, project);
    store.write(project.sections[1], 1, small, {0, 9});
    // The 21 points exceed the project's limit of 10. After make_room the same write succeeds, and
    // the record already written for the section at 50 has to survive the change within the same
    // uncommitted update.
    EXPECT_THROW(store.write(project.sections[0], 1, large), Error);
    store.make_room(large.size());
    store.write(project.sections[0], 1, large);
    update.commit();

    // Two records were written, each with room for 30 points of 8 bytes and 10 bytes more: the
    // limit went from 10 to 30, not to 21.
    EXPECT_EQ(space.get("RE1").size(), 2U * (8 * 30 + 10));
    EXPECT_FALSE(space.files.exists("PS1"));
    SectionReader reader(space.files, project);
    EXPECT_EQ(reader.points(project.sections[0], 1), large);
    EXPECT_EQ(reader.points(project.sections[1], 1), small);
    EXPECT_EQ(reader.heights(project.sections[1], 1, 2), (std::vector<double>{0, 9}));

    // A line that is read into keeps nothing of what it held.
    Polyline line = large;
    reader.read_points(project.sections[1], 1, line);
    EXPECT_EQ(line, small);
    reader.read_points(project.sections[2], 1, line);
    EXPECT_TRUE(line.empty());
}

TEST(NewProject, AMetricHostProjectStartsWithADesignSurface) {
    Workspace space;
    space.state.UNITS = "M";
    const auto create = [](Frame& frame) { NEWPROJ(frame, FirstSurfaces::ground_and_design); };
    space.run_dialogue(create, "type A");
    EXPECT_TRUE(space.data_files().empty());
    space.run_dialogue(create, "key ENTER");
    // One original and one design surface, no sections, and record 1 as the next unused one for
    // both surfaces.
    EXPECT_EQ(space.get("RDP"), "0,40,1,1,0\r\nSURFACE,0,N,P\r\nSURFACE\r\n1,1\r\n1,1\r\n");
    EXPECT_EQ(space.get("PLT"), "\"L\",1,1,2,1,80,80,54,0,8,0,0,0\r\n1,\"1\",\"0\"\r\n1,\"1\",\"0\"\r\n");
}

}  // namespace
}  // namespace vorentis
