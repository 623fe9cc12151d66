/*
 * Checks how the visible window is fitted to a section, which lines are then drawn in it, and how
 * the dialogue edits the display modes that govern the drawing. Drawing is judged by counting
 * pixels of each colour on the workspace's screen, which is why each surface there has a colour of
 * its own. The dialogue tests type a script and compare the modes afterwards.
 */
#include <gmock/gmock.h>

#include "lib/graphics/view.h"
#include "lib/sections/modes_dialogue.h"
#include "lib/sections/section_view.h"
#include "tests/support/surveyed_job.h"

namespace vorentis {
namespace {

using testing::HasSubstr;

TEST(SectionView, TheWidthOrTheHeightDecidesTheScale) {
    // The width decides: 29.8 and a margin of 2 on either side make 63.6, and the window reaches
    // 0.28169015 of that, about 17.9, below the middle elevation of 100.
    const WorldWindow wide = VIEWWINDOW(29.8, 98, 102, section_editor_fit);
    EXPECT_NEAR(wide.x1, -31.8, 1e-9);
    EXPECT_NEAR(wide.y1, 100 - 63.6 * 0.28169015, 1e-9);
    // The height decides: x2 becomes 189, where the width with its margin would ask for only 12.
    const WorldWindow tall = VIEWWINDOW(10, 0, 159, section_editor_fit);
    EXPECT_NEAR(tall.x2, (358 + 20) / 2.0, 1e-9);
    EXPECT_GT(tall.y2, 159);
}

TEST(SectionView, HiddenSurfacesAndTheMiddleOfTheOverbreakLineAreLeftOut) {
    Workspace work;
    const std::vector<Polyline> surfaces{
        {{-50, 10}, {50, 10}}, {{-50, 0}, {50, 0}}, {{-50, -10}, {-20, -10}, {20, -10}, {50, -10}}};
    const std::vector<MODEREC> modes{{.colour = 10}, {.colour = 11, .visible = false}, {.colour = 13}};
    std::map<int, int> pixels;
    work.run_dialogue([&](Frame& frame) {
        Canvas canvas(frame);
        draw_view(canvas, View{.window = {-100, 100, -50, 50}}, [&](Canvas&, const WorldWindow& window) {
            SECTVIEW(canvas, window, layered_project("P", {"OVERBREAK"}), modes, surfaces);
        });
        // Counts while the canvas still exists; it is destroyed when the dialogue returns.
        for (const int colour : work.block->screen.pixels) ++pixels[colour];
    });
    EXPECT_NEAR(pixels[10], 634 * 0.5, 3);
    EXPECT_EQ(pixels[11], 0);
    EXPECT_NEAR(pixels[13], 634 * 0.3, 3);
}

TEST(ModesDialogue, ChangesOnlyWhatTheSurfaceAndTheDisplayAllow) {
    const MODEREC plain;
    // A line style is 16 bits held as a signed number: clearing the first gives 0x7FFF, or 32767,
    // and clearing the second 0xBFFF, or -16385. The second case also shows that LEFT stops at the
    // first bit instead of wrapping. On the cga display D and P change surface 2, but neither 1
    // nor 3.
    const struct {
        Adapter display;
        const char* script;
        int surface;
        MODEREC expected;
    } cases[]{
        {Adapter::ega_two_pages, "type L \nkey ENTER", 1, {.line_style = 32767}},
        {Adapter::ega_two_pages, "type L\nkey LEFT RIGHT SPACE ENTER", 1, {.line_style = -16385}},
        {Adapter::ega_two_pages, "type C\nkey LEFT ENTER", 1, {.colour = 15}},
        {Adapter::ega_one_page, "type C\nkey LEFT LEFT RIGHT RIGHT RIGHT ENTER", 1, {.colour = 2}},
        {Adapter::cga, "type CDP\nkey RIGHT ENTER\ntype DP", 3, plain},
        {Adapter::cga, "key DOWN\ntype DP", 2, {.entry_by_depth = true, .point_generation = true}},
        {Adapter::cga, "key DOWN RIGHT\ntype V", 3, {.visible = false}},
    };
    Workspace work;
    for (const auto& each : cases) {
        std::vector<MODEREC> modes(3);
        std::vector<MODEREC> expected(3);
        // Surfaces count from 1, the vector from 0. The other modes are expected to keep their
        // defaults, so a change to the wrong surface fails too.
        expected[each.surface - 1] = each.expected;
        const std::string script = each.script + std::string("\ntype E");
        const auto dialogue = [&](Frame& frame) {
            SURFMODE(frame, each.display, ModesFor::section_editor, layered_project("P", {"GRADE"}), modes, 1);
        };
        EXPECT_EQ(work.run_dialogue(dialogue, script).next, "RETURNED");
        EXPECT_EQ(modes, expected) << each.script;
    }
}

TEST(ModesDialogue, TheTemplateEditorIsNotOfferedActualSurfaces) {
    Workspace work;
    Project project = layered_project("", {"GRADE"});
    project.add_surface(SurfaceClass::actual, {"AS BUILT"});
    std::vector<MODEREC> modes(3);
    const auto dialogue = [&](Frame& frame) {
        Canvas canvas(frame, template_editor_layout);
        SURFMODE(frame, canvas.display(), ModesFor::template_editor, project, modes, 1);
    };
    // The second RIGHT finds no column of actual surfaces, so the cursor stays on GRADE and V
    // hides surface 2.
    const Outcome outcome = work.run_dialogue(dialogue, "key RIGHT RIGHT\ntype V\nscreen box\ntype E");
    EXPECT_FALSE(modes[1].visible);
    EXPECT_THAT(outcome.screens.at("box"), testing::AllOf(HasSubstr("► GRADE"), testing::Not(HasSubstr("AS BUILT"))));
}

}  // namespace
}  // namespace vorentis
