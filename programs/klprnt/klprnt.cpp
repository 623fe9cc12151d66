/*
 * Takes the user's order for a listing and prints it group by group. print_listing settles from
 * FUNCODE what to list and where to, take_order asks for surface, stations and heights, and
 * print_sections reads the sections of each group just before print_group lays them out. The
 * report is opened only once the order is complete, so giving up earlier leaves no listing begun.
 * FUNCODE loses its sign on the way and stays positive in the shared state.
 */
#include "programs/klprnt/klprnt.h"

#include <algorithm>
#include <cstdlib>

#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"
#include "lib/print/run_notices.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/sections/surface_chooser.h"
#include "programs/klprnt/listing.h"

namespace vorentis::klprnt {
namespace {

constexpr int catch_point_function = 3;

/// What the user asked for.
struct Order {
    ListingForm form;
    int surface = ground_surface;
    SectionSpan sections;
};

void show_title(Frame& frame, bool catch_points) {
    frame.TITLEBLK();
    frame.TITLEBOX(catch_points ? "PRINT CATCH POINTS" : "PRINT CROSS-SECTION DATA");
}

/// The catch points are those of the last design surface that is neither of the two that lie below the template,
/// known here by their names alone, wherever they stand in the list.
std::optional<int> catch_point_surface(Frame& frame, const Project& project) {
    // Counts down from the last design surface: of four, with UNDERCUT third and OVERBREAK fourth,
    // the second is taken. With none left the user gets a notice, and the empty result ends the
    // run.
    for (int number = project.ND; number > 0; --number) {
        const std::string name = trimmed(project.surface(project.design_surface(number)).name);
        if (name != "UNDERCUT" && name != "OVERBREAK") return project.design_surface(number);
    }
    notice(frame, 15, 27, "THERE IS NO DESIGN SURFACE");
    return std::nullopt;
}

bool ask_for_heights(Frame& frame) {
    const bool wanted =
        ask_yes_no(frame, 15, 8, "INCLUDE INSTRUMENT HEIGHT AND ROD READINGS IN PRINTOUT? (Y/N) ", false);
    // Row 15 is cleared because print_listing writes its PRINTING line there, and the longer
    // question would show beside it.
    frame.say(15, 3, blanks(76));
    return wanted;
}

std::optional<Order> take_order(Frame& frame, const Project& project, bool catch_points) {
    const ChooserPrompt prompt{6, "     INDICATE THE SURFACE DATA YOU WISH TO PRINT.... PRESS ENTER     "};
    const auto surface = catch_points ? catch_point_surface(frame, project) : SURFPICK(frame, project, prompt);
    if (!surface) return std::nullopt;
    show_title(frame, catch_points);

    const Equations equations = read_equations(frame.files, equations_code(project.set));
    const auto range = ask_station_range(frame, equations, 28);
    if (!range) return std::nullopt;
    const SectionSpan sections =
        sections_in_range(equations, section_stations(project), *range, RangeEdge::a_hundredth);
    return Order{{catch_points, ask_for_heights(frame)}, *surface, sections};
}

std::string page_title(const COMVAR& state, const Project& project, const Order& order) {
    if (order.form.catch_points) return "CATCH POINTS";
    const char* of_set = project.set == SectionSet::survey ? "SURVEY ALIGNMENT X-SECS, " : "DESIGN ALIGNMENT X-SECS, ";
    // The set is named only when TWOALIGN is not 0; otherwise the title is CROSS-SECTIONS and the
    // surface name.
    return (state.TWOALIGN == 0 ? "CROSS-SECTIONS, " : of_set) + project.full_name(order.surface);
}

ListedStation read_station(SectionReader& reader, const XSECROW& section, const Order& order) {
    // It is the ground of a phantom section that is made up.
    const bool phantom = section.phantom() && order.surface == ground_surface;
    ListedStation listed{section.station, phantom, reader.points(section, order.surface), {}};
    // The heights are fetched for the full count of points, so this comes before the cut to the
    // two ends, which trims both lists alike.
    if (order.form.with_heights)
        listed.instrument_heights = reader.heights(section, order.surface, listed.points.size());
    if (order.form.catch_points) reduce_to_catch_points(listed);
    return listed;
}

void print_sections(Frame& frame, Report& report, const Project& project, const Order& order) {
    SectionReader reader(frame.files, project);
    for (int index = order.sections.first; index < order.sections.end;) {
        Group group;
        // The end is one past the last section. Ten sections make groups of 4, 4 and 2, or five
        // pairs when heights are listed.
        const int end = std::min(index + order.form.stations_across(), order.sections.end);
        for (; index < end; ++index) group.push_back(read_station(reader, project.sections[index], order));
        print_group(report, frame.state, order.form, group);
        // F1 is looked at between groups, so it does not cut a group short; print_listing still
        // finishes the report afterwards.
        if (f1_pressed(frame)) {
            show_terminated(frame);
            return PAUSE(frame.machine, 3);
        }
    }
}

void print_listing(Frame& frame) {
    // The sign has to be read before it is dropped: -3 means catch points to a file, and
    // set_for_function then sees 3.
    const bool to_file = frame.state.FUNCODE < 0;
    frame.state.FUNCODE = std::abs(frame.state.FUNCODE);
    const bool catch_points = frame.state.FUNCODE == catch_point_function;
    show_title(frame, catch_points);
    const Project project = read_project(frame.files, set_for_function(frame.state.FUNCODE));
    const std::optional<Order> order = take_order(frame, project, catch_points);
    if (!order) return;

    frame.say(15, 26, "PRINTING: ");
    frame.stress(15, 36, catch_points ? "CATCH POINTS" : project.full_name(order->surface));
    offer_termination(frame);
    Report report = to_file ? Report::in_file(frame, frame.files.path(catch_points ? "CPT" : "XSC", ".TXT"))
                            : printed_report(frame);
    report.begin_listing(page_title(frame.state, project, *order));
    print_sections(frame, report, project, *order);
    report.finish();
}

}  // namespace
}  // namespace vorentis::klprnt

const vorentis::Program vorentis::KLPRNT{15, klprnt::print_listing};
