/*
 * Drives the surface chooser by typed keys, once to pick a single surface and once to mark
 * several, on a project without design surfaces. The shortcut keys of surface_for_key are checked
 * beside it, since both depend on the project's current section set.
 */
#include "lib/sections/surface_chooser.h"

#include <gtest/gtest.h>

#include "lib/sections/surface_keys.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

// The empty project already has surface 1, so SOIL and ROCK become 2 and 3, MAY and JUNE 4 and 5.
Project without_design_surfaces() {
    Project project = empty_project(40);
    for (const char* name : {"SOIL", "ROCK"}) project.add_surface(SurfaceClass::original, {name});
    for (const char* name : {"MAY", "JUNE"}) project.add_surface(SurfaceClass::actual, {name});
    return project;
}

TEST(SurfaceChooser, SkipsEmptyColumnsAndKeepsToTheSet) {
    Workspace space;
    Project project = without_design_surfaces();
    std::optional<int> picked;
    const auto pick = [&](Frame& frame) { picked = SURFPICK(frame, project, {6, "PICK"}); };
    space.run_dialogue(pick, "key DOWN DOWN DOWN RIGHT RIGHT ENTER");
    EXPECT_EQ(picked, 5);
    EXPECT_EQ(surface_for_key(project, keys::alt_function(2)), 5);
    // Surface 4 exists, but it is an actual one and this key doesn't reach it.
    EXPECT_EQ(surface_for_key(project, keys::function(4)), std::nullopt);

    // In the survey set RIGHT no longer leads to the actual surfaces, so the pick stays on SOIL,
    // surface 2.
    project.set = SectionSet::survey;
    space.run_dialogue(pick, "key DOWN RIGHT ENTER");
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(surface_for_key(project, keys::alt_function(2)), std::nullopt);
}

TEST(SurfaceChooser, AMarkClearsThoseOfOtherGroups) {
    Workspace space;
    const Project project = without_design_surfaces();
    std::optional<std::vector<int>> marked;
    const auto mark = [&](Frame& frame) {
        // Surface 1 is alone in group 0 while 2 and 3 share group 1, so those two can be marked
        // together but not beside 1.
        marked = mark_surfaces(frame, project, material_column(project),
                               {{6, "MARK"}, "NONE MARKED", [](int surface) { return surface == 1 ? 0 : 1; }});
    };
    space.run_dialogue(mark, "key ENTER\nexpect NONE MARKED\nkey SPACE DOWN SPACE DOWN SPACE ENTER");
    EXPECT_EQ(marked, (std::vector{2, 3}));
}

}  // namespace
}  // namespace vorentis
