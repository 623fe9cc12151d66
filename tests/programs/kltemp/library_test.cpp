/*
 * Drives the template library screens of KLTEMP with scripted keys and checks what ends up in the
 * project's files. The fixture stores templates 3 and 8, whose dimensions all follow from one
 * width, so a value found in a copy tells which source it came from. Each script runs through
 * TemplateProject::edit, which itself types the closing E and expects KLMENU next, so a script has
 * to finish on the library screen.
 */
#include "lib/design/element_files.h"
#include "tests/programs/kltemp/template_project.h"

namespace vorentis::kltemp {
namespace {

using testing::HasSubstr;

// Width 10 gives a centre at -1, overbreak 2 and special slopes of .5; width 20 gives -2, 4 and 1.
TEMPLATE road_of_width(double width) {
    TEMPLATE design = template_of({{{0, -width / 10, 1}, {width, -3, 3}}});
    design.overbreak = width / 5;
    for (Side side : both_sides) design.special_slopes[side] = {width / 20};
    return design;
}

class TemplateLibrary : public testing::Test {
protected:
    TemplateLibrary() {
        project.store(3, road_of_width(10));
        project.store(8, road_of_width(20));
    }

    TemplateProject project{{"ROCK"}, {"GRADE", "OVERBREAK"}};
};

TEST_F(TemplateLibrary, CopyJoinsTheLeftOfOneToTheRightOfAnother) {
    const Outcome outcome =
        project.edit(typing("CC") + "key DOWN" + typing("C8,") + "expect TEMPLATE  8 ALREADY EXISTS" + typing("5,") +
                     "screen copy" + typing("WIDENED,") + "screen list" + typing("CCC99,SAME,"));
    EXPECT_THAT(outcome.screens.at("copy"),
                HasSubstr("LEFT SOURCE TEMPLATE # =  3   RIGHT SOURCE TEMPLATE # =  8       END"));
    EXPECT_THAT(screen_row(outcome.screens.at("list"), 7), HasSubstr("►  5       WIDENED"));
    const TEMPLATE copy = project.stored(5);
    // The centre at -2 and the overbreak of 4 come from template 8, the right source; the left
    // side takes from template 3 its outer point and its slope of .5.
    EXPECT_EQ(text_of(copy.surfaces[0][Detail::fill][Side::left]), "0,-2,1 -10,-3,3");
    EXPECT_EQ(text_of(copy.surfaces[0][Detail::fill][Side::right]), "0,-2,1 20,-3,3");
    EXPECT_EQ(copy.special_slopes, (PerSide<std::vector<double>>{{{{.5}, {1}}}}));
    EXPECT_EQ(copy.overbreak, 4);
    EXPECT_EQ(project.get("T99"), project.get("T05"));
}

TEST_F(TemplateLibrary, RenamesAndDeletesAllButATemplateInUse) {
    ProjectUpdate update(project.files);
    // A location that names template 8 puts it in use, so its deletion is refused until TLC is
    // removed below.
    write_template_locations(update, {{1000, 8}});
    update.commit();
    project.edit(typing("AEDD,") + "expect ROAD 8" + typing("RURBAN,DDY") + "expect YOU MAY NOT NOT DELETE IT" +
                 typing("D") + "key UP" + typing("DY"));
    EXPECT_EQ(project.get("TMP"), "1\r\n8,\"URBAN\"\r\n");
    EXPECT_FALSE(project.files.exists("T03"));

    project.disk.remove(project.files.path("TLC"));
    project.edit(typing("DDYDR,C") + "expect LIMIT OF 99  TEMPLATES");
    EXPECT_FALSE(project.files.exists("TMP") || project.files.exists("T08"));
}

TEST_F(TemplateLibrary, AFullListTakesNoMore) {
    std::vector<TMPLREC> list;
    list.reserve(99);
    // Numbers 0 to 98 make 99 entries, which is the limit itself, so both adding and copying must
    // be refused.
    for (int number = 0; number < 99; ++number) list.push_back({number, "ROAD"});
    ProjectUpdate update(project.files);
    SAVELIST(update, list);
    update.commit();
    project.edit("type A\nexpect LIMIT OF 99  TEMPLATES\ntype C\nexpect LIMIT OF 99  TEMPLATES");
}

TEST_F(TemplateLibrary, TheLabelEditorKeepsOffTheLabelsOfTheSystem) {
    ControlLabels expected = read_labels(project.disk, KLLABELS);
    project.edit(typing("T") + "key UP LEFT" + typing(",DITCH,") + "key RIGHT PGDN" + typing(",CURB,") +
                 "key END RIGHT" + typing(",LAST,") + "expect PAGE 4 OF 4\nkey UP" + typing(",GONE,DD,") +
                 "expect GONE" + typing("DD") + "expect DELETE LABEL? (Y/N)     [N]\n" + typing("YE"));
    // Three labels change; comparing the whole set also shows that GONE was deleted again and the
    // other labels kept their text.
    expected[4] = "DITCH";
    expected[44] = "CURB";
    expected[99] = "LAST";
    EXPECT_EQ(read_labels(project.disk, KLLABELS), expected);
}

TEST(TemplateLibraryWithoutDesign, SaysWhyNothingCanBeAdded) {
    TemplateProject({}, {}).edit("type A\nexpect NO DESIGN SURFACE");
}

}  // namespace
}  // namespace vorentis::kltemp
