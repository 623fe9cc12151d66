/*
 * Starts a project: asks for the largest number of points a surface may have and writes the first
 * three files. NEWPROJ draws the screen, takes the answer and passes it to write_first_files,
 * which puts the files into one update and commits them at the end. show_MNOP_question only
 * prepares the field, so a caller can add its own end keys before reading it.
 */
#include "lib/project/new_project.h"

#include "lib/project/plot_settings.h"
#include "lib/project/project_file.h"

namespace vorentis {
namespace {

void write_first_files(const DataFiles& files, int MNOP, FirstSurfaces surfaces, bool feet) {
    const int design_surfaces = surfaces == FirstSurfaces::ground_and_design ? 1 : 0;
    std::string project = written_line(0, MNOP, 1, design_surfaces, 0) + "SURFACE,0,N,P" + line_end;
    if (design_surfaces > 0) project += std::string("SURFACE") + line_end;

    std::string modes;
    // The empty project yields no pens; the loop adds one for each surface, with SurfacePen's own
    // defaults rather than those of default_pen.
    PLOTPARM plot = default_plot_settings({}, feet);
    for (int surface = 1; surface <= 1 + design_surfaces; ++surface) {
        project += written_line(1, 1);
        modes += zoned_line(1, -1, 1, 0, 0);
        plot.surfaces.emplace_back();
    }

    ProjectUpdate update(files);
    update.write(project_code(SectionSet::design), project);
    update.write("MOD", modes);
    write_plot_settings(update, plot);
    update.commit();
}

}  // namespace

Field show_MNOP_question(Frame& frame, int MNOP) {
    frame.say(13, 10, "ENTER THE MAXIMUM NUMBER OF POINTS (MNOP)");
    frame.say(14, 10, "EACH SURFACE ON A CROSS-SECTION MAY HAVE.");
    frame.say(15, 10, "TO PROVIDE " + frame.titles.product_word + " WITH SPACE FOR DATA           MNOP:");
    frame.say(16, 10, "PROCESSING, USE A NUMBER ABOUT 1.5 TIMES");
    frame.say(17, 10, "THE NUMBER OF POINTS ON THE LARGEST SUR-");
    frame.say(18, 10, "FACE OF YOUR LARGEST CROSS-SECTION.");
    return Field::number(15, 67, 3, 0, min_MNOP, max_MNOP).editing(std::to_string(MNOP));
}

void NEWPROJ(Frame& frame, FirstSurfaces surfaces) {
    constexpr int offered_MNOP = 40;
    frame.TITLEBLK();
    frame.say(12, 10, "YOU ARE BEGINNING A NEW PROJECT.  PLEASE");
    const Field field = show_MNOP_question(frame, offered_MNOP).also_ended_by({'A'});
    frame.say_marked(24, 12, "^ABORT PROJECT CREATION");

    const Entry entry = required_entry(frame.machine, field);
    // SAVESTATE leaves the program, so after an abort no file is written.
    if (entry.key == 'A') frame.SAVESTATE();
    write_first_files(frame.files, entry.integer(), surfaces, frame.state.in_feet());
}

}  // namespace vorentis
