/*
 * Takes one project from nothing to generated layers, using only keys in KLFDAT, KLLAYR and KLFDAT
 * again, so each program works on what the one before stored. The expected outlines follow from
 * the typed readings.
 */
#include <gtest/gtest.h>

#include "programs/klfdat/klfdat.h"
#include "programs/kllayr/kllayr.h"
#include "tests/support/surveyed_job.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

TEST(FieldData, FromANewProjectToGeneratedLayersByKeysAlone) {
    Workspace work;
    work.run(KLFDAT, "expect YOU ARE BEGINNING A NEW PROJECT" + typing(",E"));
    work.run(KLLAYR, "type A\nkey DOWN" + typing("ACLAY,0,N,P,ROCK,0,N,A,*E"));

    // Rod readings, then the clay by depth, then the rock by elevation with one shot pinned to the clay.
    const std::string first = typing("A1000,105,-40,3,0,5,40,9,E") + "key F2" + typing("0,2,E") + "key F3" +
                              typing("MDE-20,95,20,P") + "key UP" + typing(",EE");
    const std::string between = typing("1050,,-40,104,0,101,40,99,EE1075,,-40,100,40,100,EE");
    const std::string last =
        typing("1100,,-40,100,40,100,E") + "key F2" + typing("0,4,E") + "key F3" + typing("0,90,EEE");
    const std::string marks = "type C\nkey UP\ntype P\nkey HOME\ntype C\n";
    EXPECT_EQ(work.run(KLFDAT, first + between + last + marks + "type GYE").next, "KLCOOR");

    const Project project = read_project(work.files);
    EXPECT_TRUE(project.sections[0].control() && project.sections[2].phantom() && project.sections[3].control());
    // The rod readings 3, 5 and 9 below the instrument at 105 give 102, 100 and 96; the clay lies
    // 2 lower.
    EXPECT_EQ(stored_outline(work, 0, 1), "-40/102 0/100 40/96");
    EXPECT_EQ(stored_outline(work, 0, 2), "-40/100 0/98 40/94");
    EXPECT_EQ(stored_outline(work, 0, 3), "-40/94.5 -20/95 20/96 40/94");
    // The clay is 2 deep at station 1000 and 4 deep at 1100. Half way, at 1050, it is 3 deep, and
    // at 1075 it is 3.5 deep, which puts it at 96.5 under the level ground.
    EXPECT_EQ(stored_outline(work, 1, 2), "-40/101 0/98 40/96");
    EXPECT_EQ(stored_outline(work, 1, 3), "-40/92.25 -30/92.5 -10/92.5 10/93 30/93 40/92");
    EXPECT_EQ(stored_outline(work, 2, 2), "-40/96.5 40/96.5");
}

}  // namespace
}  // namespace vorentis
