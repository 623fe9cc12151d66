/*
 * Fills a workspace with one small road and reads a workspace's files back. The road is built in
 * memory and stored, then program steps run over those files with scripted keys, so their order
 * matters. The stage decides how far this goes: one alignment, a second one that the design does
 * not follow yet, or a design processed again. reopen() drops what it reads, so its use lies in
 * the reading itself running through.
 */
#include "tests/fuzz/roads.h"

#include "lib/project/design_roles.h"
#include "lib/project/surface_modes.h"
#include "standins/zhvmap/zhvmap.h"
#include "tests/fuzz/steps.h"
#include "tests/programs/klcoor/test_road.h"
#include "tests/support/drawings/roads.h"

namespace vorentis::fuzz {
namespace {

// Slots 0, 1, 2 and 7 are filled and the others stay empty. At station 0 and offset -90 the ground
// is 101 - 7.5 - 2 = 91.5, as -90 % 4 is -2. Slot 7 is 7 below the ground at the centre and meets
// it at offsets -30 and 30.
std::vector<Polyline> surveyed(double station) {
    std::vector<Polyline> surfaces(8);
    for (int offset = -90; offset <= 90; offset += 30) {
        const double ground = 101 + 7 * std::sin(station / 90) + offset * std::cos(station / 70) / 12 + offset % 4;
        surfaces[0].push_back({1.0 * offset, ground});
        surfaces[1].push_back({1.0 * offset, ground - 1});
        if (offset % 90 == 0) surfaces[2].push_back({1.0 * offset, ground - 6});
        if (std::abs(offset) <= 30) surfaces[7].push_back({1.0 * offset, offset == 0 ? ground - 7 : ground});
    }
    return surfaces;
}

TestRoad small_road() {
    using enum SectionKind;
    TestRoad road({{"TOPSOIL", -10, true}, {"SOIL", -15}, {"ROCK", 20, false, true}},
                  {"FINISHED", "SUBGRADE", "UNDERCUT", "OVERBREAK"}, {"DUG"});
    road.project.MNOP = 20;
    road.bend(30, 500, 100);
    road.superelevation = {{}, {6, {0, 100, 40, 80}, {0, 100, 40, 80}}, {}};
    road.equations = {{950, 1000}};
    road.profile = {{600, 96}, {1000, 106, 300}, {1400, 97}};
    // The second surface lies 1 below the first out to offset 12 and shares its points from 16 on.
    // The third ends on the second at offset 12.
    road.templates[1] = template_of({{{0, 0, 1}, {12, -0.25, 2}, {16, -1.25}, {24, -3.25, 3}, {26, -3.25}},
                                     {{0, -1, 1}, {12, -1.25, 2}, {16, -1.25}, {24, -3.25, 3}, {26, -3.25}},
                                     {{0, -3, 1}, {10, -3}, {12, -1.25}}});
    road.templates[1].overbreak = 1;
    // Copied once the overbreak is set, so that template 2 has it too and differs only in its fill
    // slopes.
    road.templates[2] = road.templates[1];
    for (const Side side : both_sides)
        road.templates[2].side_slopes[Detail::fill][side] = {{slope_of(-4), 3}, {slope_of(-2), 0}};
    road.locations = {{600, 1, true}, {900, 1}, {1400, 2}};
    road.ditches = {{{700, 92}, {800, 95}, DPIREC::uncontrolled(), {1100, 99}, {1200, 96}}, {{1150, 99}, {1300, 95}}};
    const std::pair<double, SectionKind> sections[] = {{700, control},  {800, regular},  {875, phantom},
                                                       {950, regular},  {1000, regular}, {1100, regular},
                                                       {1200, regular}, {1350, control}};
    for (const auto& [station, kind] : sections) road.add_section(station, surveyed(station), kind);
    return road;
}

void store_with_settings(Workspace& space, const TestRoad& road) {
    road.store(space);
    put_plot_settings(space, road.project);
    ProjectUpdate update(space.files);
    write_alignment(update, KLSAG, road.alignment);
    write_equations(update, KLSEQ, road.equations);
    write_modes(update, std::vector<MODEREC>(road.project.NS()));
    SAVELIST(update, {{1, "NARROW"}, {2, "FLAT FILLS"}});
    write_right_of_way(update, {{.buffer = 2},
                                {{650, 40}, {1000, 35, true}, ROWPIREC::unrestricted(), {1200, 60}, {1400, 60}},
                                {{650, 70}, {1400, 45, true}}});
    update.commit();
}

void put_outside_files(Workspace& space) {
    space.disk.write(R"(C:\DATA\GROUND.C1)", zhvmap::make_map(map_points()).contents);
    space.disk.write(R"(\MGW\MALDOREX\KLSCALES.MGW)", "50,5,1000,2000\r\n");
    space.disk.write("KLSTAT", "1,\"A\",2,\"B\",3,7,1,14,0\r\n");
    space.disk.write("OLDPATH", "C:\\DATA\\\r\n");
    space.put("JOB", written_line("TEST ROAD", space.state.UNITS));
}

// Patience 0 keeps look_for_key() from sending F1 and makes him try the exit keys as soon as the
// scripted ones are used up. A step that goes on to anything but KLMENU throws, with his last
// screen and keys in the message, so preparation stops there.
void carry_out(Workspace& space, const Step& step) {
    Dice dice(0);
    RandomUser user(space.block->screen, dice, 0);
    user.start(step.opening, "");
    if (const std::string next = run_step(space, step, user); next != "KLMENU") {
        throw std::runtime_error(step.program + " went on to " + next + " with error " +
                                 std::to_string(space.state.ERRNUM) + "\n" + user.last_moves());
    }
}

void reopen_sections(Workspace& space, SectionSet set) {
    const auto project = read_project_if_present(space.files, set);
    if (!project) return;
    SectionReader reader(space.files, *project);
    for (const XSECROW& section : project->sections) reader.all_surfaces(section);
}

}  // namespace

void put_small_road(Workspace& space, Stage stage) {
    TestRoad road = small_road();
    store_with_settings(space, road);
    put_outside_files(space);
    carry_out(space, {"KLROFW", 2});
    carry_out(space, process_design);
    for (std::size_t format = 0; format < 8; ++format)
        carry_out(space, {"KLTRAN", 0, "vv,IN" + std::to_string(format) + ".TXT,," + std::string(format, 'v') + ",E"});
    if (stage == Stage::one_alignment) return;

    // Bends the road in memory once more and writes the result under KLNAG, leaving the alignment
    // stored under KLSAG as it was.
    road.bend(30, 600, 100);
    ProjectUpdate update(space.files);
    write_alignment(update, KLNAG, road.alignment);
    write_equations(update, KLNEQ, road.equations);
    update.commit();
    if (stage == Stage::design_moved) return;

    carry_out(space, {"KLDTMP", 1, "100,P"});
    // The design was last processed before the second alignment was written, so it is processed
    // again.
    carry_out(space, process_design);
}

// Makes 45 points in 9 rows of 5. Row 2, column 1 gives 130 - 200 + 14 = -56, then 800, then 96 +
// 4 % 9 = 100.
std::string map_points() {
    std::string points;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 5; ++column)
            points += written_line(130 * column - 200 + 7 * (row % 3), 600 + 100 * row, 96 + (row * column + row) % 9);
    }
    return points;
}

void reopen(Workspace& space) {
    const DataFiles& files = space.files;
    reopen_sections(space, SectionSet::design);
    reopen_sections(space, SectionSet::survey);
    for (const auto code : {KLSAG, KLNAG, KLDAG, KLCAG}) read_alignment_if_present(files, code);
    for (const auto code : {KLSEQ, KLNEQ, KLDEQ}) read_equations(files, code);
    read_profile(files);
    read_k_values(files);
    read_ditches(files);
    read_template_locations(files);
    read_right_of_way(files);
    read_right_of_way_plan(files);
    read_right_of_way_offsets(files);
    // Modes, plot settings and templates are read with the help of the project, so without one
    // they are skipped.
    if (const auto project = read_project_if_present(files)) {
        read_modes(files, *project);
        read_plot_settings(files, *project);
        const auto roles = design_roles(*project);
        for (const TMPLREC& entry : read_template_list(files))
            READTEMP(files, entry.number, {roles.NT, project->NO, roles.has_overbreak});
    }
}

}  // namespace vorentis::fuzz
