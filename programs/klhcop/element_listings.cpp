/*
 * Prints the listings of the right of way, surfaces, templates, template locations, design profile
 * and ditches. Each print function reads its own data through out.files, returns before out.begin
 * if there is nothing to list, so that no heads appear, and then hands its rows to print_group,
 * which keeps the lines of a row together. Where lists run side by side, a helper builds each cell
 * at a fixed width and returns blanks once its list has ended, so that the columns to its right
 * stay in place. Nothing is kept from one listing to the next.
 */
#include "programs/klhcop/element_listings.h"

#include <algorithm>

#include "lib/design/element_files.h"
#include "lib/design/right_of_way_files.h"
#include "lib/project/project_file.h"
#include "lib/templates/template_files.h"

namespace vorentis::klhcop {
namespace {

/// The width of one side in the listings that have a left and a right one.
constexpr int side_width = 41;

// Takes an index from 0 and prints a number from 1, in 17 characters. With the 24 that follow it
// in the two-sided listings this makes up side_width.
std::string numbered(std::size_t index) { return masked("       ###       ", index + 1); }

std::string right_of_way_pi(const Printout& out, const Equations& equations, const std::vector<ROWPIREC>& side,
                            std::size_t index) {
    if (index >= side.size()) return blanks(side_width);
    const ROWPIREC& pi = side[index];
    // The text is 24 characters long, as are a station of 10, 6 blanks and an offset of 8, so the
    // right side begins in the same place either way.
    if (!pi.restricted()) return numbered(index) + "----  UNRESTRICTED  ----";
    return numbered(index) + out.station(equations, pi.station) + "      " + masked(out.masks.offset, pi.offset);
}

/// The answer belongs to the line from this PI to the next.
std::string follows_curves(const std::vector<ROWPIREC>& side, std::size_t index) {
    // The answer is stored with the PI at the end of the line, hence index + 1. With three
    // restricted PIs, the first row shows the flag of the second, the second row that of the
    // third, and the last row nothing. A line with an unrestricted end has no answer either.
    if (index + 1 >= side.size() || !side[index].restricted() || !side[index + 1].restricted()) return "   ";
    return side[index + 1].follows_curves ? "YES" : " NO";
}

std::string original_surface(const Project& project, int number) {
    // The blanks are as wide as the mask below, 61 characters. Change one and the other must
    // follow, or the design and actual surfaces shift on the rows past the last original surface.
    if (number > project.NO) return blanks(61);
    const SURFROW& surface = project.surface(number);
    return masked(R"(   ##      \            \       ###       \    \     \      \)", number, surface.name,
                  surface.compaction, surface.stripped ? "STRIP" : "NORMAL",
                  surface.absolute ? "ABSOLUTE" : "PARALLEL");
}

std::string named_surface(const Project& project, SurfaceClass kind, int number) {
    if (number > project.count(kind)) return blanks(22);
    // Surfaces are numbered from 1 within their kind, and that number is printed; global_number
    // turns it into the one by which the project finds the surface. Original surfaces are looked
    // up by their own number directly.
    return masked(R"(##      \            \)", number, project.surface(project.global_number(kind, number)).name);
}

std::string vpi_line(const Printout& out, const GradeLine& profile, const KValues& k, int index) {
    const VPIREC& vpi = profile.vpis()[index];
    const std::string place = out.station(out.design_equations, vpi.station) + "   " + out.length(vpi.elevation);
    // The ends of the profile carry a name in place of a number and show no curve lengths. As BOP
    // has index 0, the first inner VPI is number 1 without any adjustment.
    if (!profile.is_inner(index)) return (index == 0 ? "      BOP  " : "      EOP  ") + place;
    // The star marks a curve that falls short of the length required by the K values.
    return masked("     ###   ", index) + place +
           masked(R"(                 #####            ##### \\)", profile.required_length(index, k), vpi.curve_length,
                  profile.falls_short(index, k) ? "*" : "");
}

std::string grade_line(const Printout& out, double grade) {
    // Grades are kept as ratios: 0.025 is printed as 2.5. The word VERTICAL with its blank is 9
    // characters wide, like the percent masks.
    return blanks(36) + (is_vertical(grade) ? " VERTICAL" : masked(out.masks.percent, grade * 100)) + " ";
}

std::string ditch_point(const Printout& out, const std::vector<DPIREC>& side, std::size_t index) {
    // Keeps the place of a side that has run out of points, as right_of_way_pi does.
    if (index >= side.size()) return blanks(side_width);
    const DPIREC& dpi = side[index];
    if (!dpi.controlled()) return numbered(index) + "----  UNCONTROLLED  ----";
    return numbered(index) + out.station(out.design_equations, dpi.station) + "     " + out.length(dpi.elevation);
}

}  // namespace

void print_right_of_way(Printout& out, const std::string& title) {
    const auto lines = read_right_of_way(out.files);
    if (!lines) return;
    // The offsets refer to one of two alignments, so the stations must be converted with the
    // equations of that same alignment.
    const bool on_survey = lines->header.basis == RightOfWayBasis::survey;
    const Equations& equations = on_survey ? out.survey_equations : out.design_equations;
    const std::string margin = blanks(58);
    const std::string heads = "  R.O.W. PI #       STATION        OFFSET    CURVES?";
    // One set of heads is 52 characters wide; with 27 blanks the second begins at 79, which is
    // also where the right side of a row begins: 41 + 38.
    out.begin(title,
              {blanks(18) + "L E F T    S I D E" + blanks(61) + "R I G H T    S I D E",
               blanks(45) + "FOLLOW" + blanks(73) + "FOLLOW", heads + blanks(27) + heads},
              {margin + "BASED ON " + (on_survey ? "SURVEY" : "DESIGN") + " ALIGNMENT",
               margin + "BUFFER WIDTH = " + masked(out.masks.buffer, lines->header.buffer),
               margin + masked("CONTROL TYPE # ", static_cast<int>(lines->header.control)), "", ""});
    // The sides may differ in length, so the rows run to the longer one.
    for (std::size_t i = 0; i < std::max(lines->left.size(), lines->right.size()); ++i) {
        // The second line carries the answers, 48 places into each side: on the left at 48, on the
        // right at 48 + 3 + 76 = 127, which is 79 + 48.
        out.print_group({right_of_way_pi(out, equations, lines->left, i) + blanks(38) +
                             right_of_way_pi(out, equations, lines->right, i),
                         blanks(48) + follows_curves(lines->left, i) + blanks(76) + follows_curves(lines->right, i)});
    }
}

void print_surface_libraries(Printout& out, const std::string& title) {
    const auto project = read_project_if_present(out.files);
    if (!project) return;
    out.begin(title, {"             O R I G I N A L   S U R F A C E S                      "
                      "D E S I G N   S U R F A C E S      A C T U A L   S U R F A C E S",
                      "", "                             COMPACTION   REMOVAL    BOUNDARY",
                      "  SURF #   MATERIAL NAME       FACTOR     METHOD       TYPE             "
                      "SURF #   MATERIAL NAME             SURF #   MATERIAL NAME"});
    // The three libraries have their own counts, and the largest sets the number of rows.
    for (int number = 1; number <= std::max({project->NO, project->ND, project->NA}); ++number) {
        out.print_group({original_surface(*project, number) + blanks(12) +
                             named_surface(*project, SurfaceClass::design, number) + blanks(13) +
                             named_surface(*project, SurfaceClass::actual, number),
                         ""});
    }
}

void print_template_library(Printout& out, const std::string& title) {
    const std::vector<TMPLREC> templates = read_template_list(out.files);
    if (templates.empty()) return;
    out.begin(title, {"TEMPLATE #                DESCRIPTION"});
    for (const TMPLREC& entry : templates) {
        out.print_group({masked("    ###                   ", entry.number) + entry.description});
        // The blank line between entries is dropped where the page has no room for it.
        if (out.report.has_room(1)) out.report.empty_lines();
    }
}

void print_template_locations(Printout& out, const std::string& title) {
    const std::vector<TLOCREC> locations = read_template_locations(out.files);
    if (locations.empty()) return;
    out.begin(title, {"      ZONE #        STATION       TEMPLATE #     FILL DITCHES"});
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const TLOCREC& location = locations[i];
        // Zones have no stored number; they are counted in the order in which the locations are
        // read.
        out.print_group({numbered(i) + out.station(out.design_equations, location.station) +
                             masked("          ###", location.template_number),
                         blanks(53) + (location.ditches ? "YES" : "NO")});
    }
}

void print_design_profile(Printout& out, const std::string& title) {
    const auto k = read_k_values(out.files);
    const GradeLine profile(read_profile(out.files), out.state.TOL());
    // Both the K values and at least one VPI are needed: the first for the heads and required
    // lengths, the second because the last VPI is printed without a further check.
    if (!k || profile.size() == 0) return;
    out.begin(title, {masked("     K(sag)= ###.##      K(crest)= ###.##", k->sag, k->crest),
                      blanks(48) + "REQD MINIMUM       DESIGN ",
                      "     VPI #    VPI STA    VPI ELEV    % GRADE    CURVE LENGTH    CURVE LENGTH "});
    const int last = profile.size() - 1;
    // Each VPI but the last goes with the grade that leaves it, so that a grade stands between the
    // two points it joins. A profile of one VPI skips the loop and prints as BOP alone.
    for (int i = 0; i < last; ++i) {
        out.print_group({vpi_line(out, profile, *k, i), grade_line(out, profile.grade_out(i))});
    }
    out.print_group({vpi_line(out, profile, *k, last)});
}

void print_ditch_profiles(Printout& out, const std::string& title) {
    const DitchProfiles ditches = read_ditches(out.files);
    // With two empty sides there are no rows, and the listing is left out altogether.
    const std::size_t rows = std::max(ditches.left.size(), ditches.right.size());
    if (rows == 0) return;
    const std::string heads = "      DPI #         STATION     ELEVATION";
    out.begin(title, {blanks(14) + "L E F T    S I D E" + blanks(68) + "R I G H T    S I D E", "",
                      heads + blanks(44) + heads});
    for (std::size_t i = 0; i < rows; ++i) {
        out.print_group({ditch_point(out, ditches.left, i) + blanks(44) + ditch_point(out, ditches.right, i), ""});
    }
}

}  // namespace vorentis::klhcop
