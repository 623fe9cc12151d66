/*
 * Fills one surface with sections cut from a contour map. cut_sections_from_contours settles the
 * job, has plan_cuts turn the marked stations into section lines, runs the engine on them and
 * passes its output to store_sections. Text lines and cuts must stay in step, because the output
 * is read back by order alone. A failed run ends in give_up, before store_sections is reached.
 */
#include "programs/klzhvp/klzhvp.h"

#include <utility>

#include "lib/project/section_store.h"
#include "programs/klzhvp/dialogue.h"
#include "programs/klzhvp/engine_run.h"
#include "programs/klzhvp/storing.h"

namespace vorentis {
namespace klzhvp {
namespace {

/// Keeps the first and the last section on a map that ends where the alignment does.
constexpr double end_inset = 0.0001;

Basis read_basis(const DataFiles& files, double TOL) {
    if (files.exists(KLNAG)) {
        const Route design = read_route(files, KLNAG, KLNEQ);
        return {design, true, !is_in_force(files, design, TOL, 2 * TOL)};
    }
    const auto last_cut = read_alignment_if_present(files, KLCAG);
    // KLCAG holds the survey alignment of the last cut. Without that copy `same` is false, so a
    // first run counts as changed.
    const bool same = last_cut && ALIGNCHK(*last_cut, read_alignment(files, KLSAG), TOL);
    return {read_route(files, KLDAG, KLDEQ), false, !same};
}

struct EngineInput {
    std::string section_lines;
    std::vector<Cut> cuts;
};

/// The ground is cut across the corridor, any other surface across the width of the ground.
EngineInput plan_cuts(Frame& frame, const Job& job, const std::optional<Corridor>& corridor) {
    const Project& project = job.list.project;
    // One line for each section of the project, so `index` serves both lists, whichever stations
    // are marked.
    const std::vector<SectionLine> lines = section_lines(job.basis.route, project, {}, end_inset);
    SectionReader stored(frame.files, project);
    EngineInput input;
    for (const int index : job.list.marked_entries()) {
        std::optional<Corridor> width = corridor;
        if (!width) {
            const Polyline ground = stored.points(project.sections[index], ground_surface);
            // Ground of fewer than two points spans no width. The station gets neither line nor
            // cut, which keeps the two lists equally long.
            if (ground.size() < 2) continue;
            width = {ground.front().offset, ground.back().offset};
        }
        input.section_lines += section_line_text(lines[index], *width, frame.state.TOL());
        input.cuts.push_back({index, lines[index]});
    }
    return input;
}

// Relies on SAVESTATE to end the program, hence no return.
[[noreturn]] void give_up(Frame& frame, int column, std::string_view reason) {
    frame.stress(24, column, std::string(reason) + "  PRESS ANY KEY TO QUIT...");
    frame.keyboard.wait();
    frame.SAVESTATE();
}

void cut_sections_from_contours(Frame& frame) {
    Job job = ask_job(frame, read_basis(frame.files, frame.state.TOL()));
    if (job.list.marked_entries().empty()) return;
    show_title(frame);
    std::optional<Corridor> corridor;
    // Left empty for any other surface, which tells plan_cuts to take each width from the stored
    // ground.
    if (job.surface == ground_surface) corridor = ask_corridor(frame);
    const ContourMap map = ask_map(frame);

    announce(frame, "GENERATING " + job.list.project.full_name(job.surface) + " FROM CONTOUR MAP");
    frame.say(21, 33, "PLEASE WAIT...");
    EngineInput input = plan_cuts(frame, job, corridor);
    const auto status = RUNSECT(frame.machine, map, input.section_lines);
    if (!status) give_up(frame, 12, "INSUFFICIENT MEMORY TO CONTINUE.");
    if (status->code != 0) give_up(frame, 10, "ERROR DURING CONTOUR MAP PROCESSING.");
    const std::string output = map.directory + KLZHVOUT;
    try {
        store_sections(frame, std::move(job), {output, std::move(input.cuts), status->most_points});
    } catch (const Error&) {
        // Sections that could not be stored are of no use to a later run.
        frame.disk.remove(output);
        throw;
    }
}

}  // namespace
}  // namespace klzhvp

const Program KLZHVP{25, klzhvp::cut_sections_from_contours};

}  // namespace vorentis
