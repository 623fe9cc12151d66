/*
 * Asks what to measure and over which stations, and gathers the answers in a Job. The first stage
 * reads the project and settles surfaces, mode and materials; the second needs that mode to decide
 * which options to ask for, so it must come after. Questions with a single possible answer are
 * skipped. Giving up at a question goes through SAVESTATE, which leaves the program, so the code
 * after it can rely on having an answer.
 */
#include "programs/klquan/set_up.h"

#include <array>

#include "lib/alignment/alignment_files.h"
#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"
#include "lib/project/design_roles.h"
#include "lib/project/project_file.h"
#include "lib/sections/surface_chooser.h"
#include "platform/code_page.h"

namespace vorentis::klquan {
namespace {

// Design surfaces are split by their number within the class: with NE = 4, surfaces 1 to 3 are
// pavement and those from 4 on are earthwork.
Measuring mode_of(const Project& project, int surface) {
    if (project.class_of(surface) == SurfaceClass::actual) return Measuring::actual;
    return project.number_in_class(surface) < design_roles(project).NE ? Measuring::pavement : Measuring::earthwork;
}

// The title block is drawn again afterwards, so the next question starts on a fresh screen.
std::vector<int> marked(Frame& frame, const Project& project, const std::vector<SurfaceColumn>& columns,
                        const MarkingRules& rules) {
    const auto surfaces = mark_surfaces(frame, project, columns, rules);
    if (!surfaces) frame.SAVESTATE();
    frame.TITLEBLK();
    return *surfaces;
}

std::vector<int> choose_surfaces(Frame& frame, const Project& project) {
    const int NT = design_roles(project).NT;
    // With one surface in all there is nothing to ask. With none the list comes back empty, which
    // the caller has to allow for.
    if (NT + project.NA <= 1) return candidate_surfaces(project, NT > 0 ? SurfaceClass::design : SurfaceClass::actual);
    // The function at the end of the rules tells the chooser each surface's mode, which matters
    // because the whole run later takes its mode from the first surface marked.
    return marked(frame, project, design_and_actual_columns(project, NT),
                  {{8, " USE SPACEBAR TO MARK THE SURFACES YOU WISH TO USE....PRESS ENTER "},
                   "             YOU MUST INDICATE AT LEAST ONE SURFACE                ",
                   [&](int surface) { return static_cast<int>(mode_of(project, surface)); }});
}

std::vector<int> choose_materials(Frame& frame, const Project& project) {
    if (project.NO == 1) return {ground_surface};
    return marked(frame, project, material_column(project),
                  {{7, "USE SPACEBAR TO MARK THE MATERIALS YOU WISH TO INCLUDE...PRESS ENTER"},
                   "             YOU MUST INDICATE AT LEAST ONE MATERIAL                "});
}

PlacedStation ask_limit(Frame& frame, const Equations& equations, int row, int column) {
    // The question at an equation is written into the bottom line of the frame.
    std::array<Cell, screen_columns> bottom_line;
    // Array places count from 0 and screen columns from 1. The line has to be saved before the
    // question is put, and it goes back cell by cell, colours included, once there is an answer.
    for (int i = 0; i < screen_columns; ++i) bottom_line[i] = frame.screen.cell(command_row, i + 1);
    const auto station = ask_station(frame, equations, row, column, QuestionPlace::command_line);
    if (!station) frame.SAVESTATE();
    for (int i = 0; i < screen_columns; ++i) frame.screen.put(command_row, i + 1, bottom_line[i]);
    return *station;
}

void label_range(Frame& frame, int row, const std::string& of) {
    frame.say(row, 14, "BEGIN " + of);
    frame.say(row, 47, "END " + of);
    for (const int column : {14, 47}) frame.say(row + 1, column, "AT STATION:");
}

// Braces evaluate from left to right, so the beginning is asked for before the end. The answers go
// on the row of "AT STATION:", 14 columns to the right of where that label starts.
StationRange ask_range(Frame& frame, const Equations& equations, int row) {
    return {ask_limit(frame, equations, row + 1, 28), ask_limit(frame, equations, row + 1, 61)};
}

bool ask_compaction(Frame& frame, const Project& project) {
    constexpr int row = 17;
    constexpr int column = 10;
    constexpr std::string_view question = "INCLUDE COMPACTION FACTORS IN VOLUME CALCULATIONS? (Y/N) ";
    // A swell of 100 % would make a fill out of no earth at all.
    const auto originals_end = project.surfaces.begin() + project.NO;
    // All original materials are tested, marked or not, because the ground's factor is also used
    // for the fill. A factor of 100 would leave 1 - 100 / 100 = 0 as the divisor when the cut is
    // converted to fill.
    const auto impossible = std::find_if(project.surfaces.begin(), originals_end,
                                         [](const SURFROW& material) { return material.compaction >= 100; });
    for (;;) {
        const bool included = ask_yes_no(frame, row, column, question, true);
        // Answering "N" is accepted whatever the factors are; "Y" with an impossible one names the
        // material and asks again.
        if (included && impossible != originals_end) {
            notice(frame, 24, column, "A COMPACTION FACTOR OF 100% CANNOT BE USED: " + impossible->name);
            continue;
        }
        frame.stress(row, column + static_cast<int>(question.size()), included ? " Y " : " N ");
        return included;
    }
}

OverbreakPart ask_overbreak_part(Frame& frame) {
    constexpr int first_row = 21;
    frame.say(19, 25, "VOLUME CALCULATIONS INCLUDE:");
    frame.say(first_row, 22, "MATERIAL INSIDE OVERBREAK LINE ONLY");
    frame.say(first_row + 1, 22, "MATERIAL OUTSIDE OVERBREAK LINE ONLY");
    frame.say(first_row + 2, 22, "ALL MATERIAL");
    // The option number is cast straight to OverbreakPart, so the three lines must keep the order
    // of its values: 0 inside, 1 outside, 2 all. The marker stops at the first and last line
    // instead of going round.
    for (int option = 0;;) {
        frame.stress(first_row + option, 20, glyphs("►"));
        const Key key = wait_for(frame, {keys::up, keys::down, keys::enter});
        if (key == keys::enter) return static_cast<OverbreakPart>(option);
        frame.say(first_row + option, 20, " ");
        option = std::clamp(option + (key == keys::down ? 1 : -1), 0, 2);
    }
}

}  // namespace

Job choose_what_to_measure(Frame& frame) {
    Job job{read_project(frame.files)};
    Selection& selection = job.selection;
    selection.surfaces = choose_surfaces(frame, job.project);
    // Without any surface the mode stays at its default, earthwork. It has to be set before the
    // next line, which asks for materials unless this is pavement.
    if (!selection.surfaces.empty()) selection.mode = mode_of(job.project, selection.surfaces.front());
    if (!selection.is_pavement()) selection.materials = choose_materials(frame, job.project);
    return job;
}

void RANGEOPT(Frame& frame, Job& job, Output output) {
    // The equations come first: the running stations and both range questions depend on them.
    job.equations = read_equations(frame.files, KLDEQ);
    job.running = running_sections_or_warn(frame, job.equations, job.project);
    const std::vector<double> stations = section_stations(job.project);

    label_range(frame, 11, "CONSTRUCTION");
    if (output == Output::printer) label_range(frame, 14, "OUTPUT");
    job.construction = ask_range(frame, job.equations, 11);
    job.reported = job.constructed = sections_in_range(job.equations, stations, job.construction);
    if (output == Output::printer) {
        const SectionSpan wanted = sections_in_range(job.equations, stations, ask_range(frame, job.equations, 14));
        // The report cannot show more than is constructed, so the two spans are cut to their
        // overlap: sections 3 up to 20 constructed and 10 up to 30 wanted give 10 up to 20.
        job.reported = {std::max(wanted.first, job.constructed.first), std::min(wanted.end, job.constructed.end)};
    }

    Selection& selection = job.selection;
    if (!selection.is_pavement()) selection.compaction = ask_compaction(frame, job.project);
    // The overbreak question applies only to surveyed surfaces in a project that has an overbreak
    // line; otherwise all material counts.
    if (selection.mode == Measuring::actual && design_roles(job.project).has_overbreak) {
        selection.overbreak = ask_overbreak_part(frame);
    }
}

}  // namespace vorentis::klquan
