/*
 * Writes the planned cross-section sheets as numbered DXF files. Each sheet gets a fresh drawing,
 * filled column by column, and its text goes into one transaction that is committed after the last
 * sheet. F1 ends the run early, but what was drawn until then is still written and committed.
 */
#include "programs/klplt2/klplt2.h"

#include "lib/frame/prompts.h"
#include "lib/plot/plot_job.h"
#include "programs/klplt2/dxf_sheet.h"

namespace vorentis {
namespace klplt2 {
namespace {

std::string sheet_path(const Frame& frame, int number) {
    // Adding 1000 and dropping the first digit pads with zeros: 7 becomes "1007" and then "007".
    // This holds for sheets 1 to 999.
    return frame.files.path(std::to_string(1000 + number).substr(1), ".DXF");
}

void show_page(Frame& frame, int number) {
    frame.say(21, 23, "CREATING PAGE #");
    frame.stress(21, frame.screen.column(), number_text(number) + " ");
    frame.say(21, frame.screen.column(), "IN ");
    frame.stress(21, frame.screen.column(), sheet_path(frame, number));
}

/// False when the user stops the output. The section in hand is still drawn, and the file stays whole.
bool draw_sheet(Frame& frame, PlotJob& job, const SheetGeometry& geometry, const SheetLayout& layout,
                DXFSHEET& drawing) {
    for (int column = 0; column < std::ssize(layout); ++column) {
        drawing.begin_column(column);
        for (const Placement& placement : layout[column]) {
            drawing.add_section(job.figure(geometry, placement));
            if (f1_pressed(frame)) return false;
        }
    }
    return true;
}

void show_terminated(Frame& frame) {
    frame.stress(24, 32, "****");
    frame.blinking_colour();
    frame.screen.print("TERMINATED");
    frame.stress(24, frame.screen.column(), "****");
}

void write_sheets(Frame& frame) {
    PlotJob job(frame, PlotOutput::dxf);
    const auto plan = job.ask_plan();
    if (!plan) return;
    // Done before the update is opened, so a surface with an unusable colour fails before any
    // sheet is written.
    const std::vector<DxfLayer> layers =
        surface_layers(job.project, read_modes(frame.files, job.project, ColourCheck::caller));

    ProjectUpdate update(frame.files);
    int number = 0;
    for (const SheetLayout& layout : plan->sheets) {
        show_page(frame, ++number);
        DXFSHEET drawing(plan->geometry, frame.state, job.project, layers);
        const bool complete = draw_sheet(frame, job, plan->geometry, layout, drawing);
        // Written before the check for a stop, so that a partly filled sheet is kept too.
        update.transaction.write(sheet_path(frame, number), drawing.finish());
        if (!complete) {
            job.window.clear_commands();
            show_terminated(frame);
            break;
        }
    }
    update.commit();
}

}  // namespace
}  // namespace klplt2

const Program KLPLT2{24, klplt2::write_sheets};

}  // namespace vorentis
