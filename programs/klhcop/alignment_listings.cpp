/*
 * Prints the listings of the survey and design alignments: a table of the points with the courses
 * between them, the station equations, and a block for each element between the two ends. Each
 * public function reads its alignment, prints nothing if there is none, and otherwise runs the
 * three printers in that order with its own equations. They differ in the superelevation: the
 * survey gets blank entries, the design the stored ones if they fit.
 */
#include "programs/klhcop/alignment_listings.h"

#include "lib/alignment/alignment_files.h"
#include "programs/klhcop/curve_block.h"

namespace vorentis::klhcop {
namespace {

void print_pi_table(Printout& out, const std::string& title, const Alignment& alignment, const Equations& equations) {
    out.begin(title, {" PI #       NORTHING        EASTING      PI STA   AS    ANGLE       DISTANCE"});
    const auto place = [&](const PIREC& pi) {
        const std::string mask = "  " + out.masks.coordinate;
        return masked(mask + mask, pi.point.north, pi.point.east) + "  " + out.station(equations, pi.station);
    };
    // A line holds a point and the course to the next, so the last point has no course and is
    // printed after the loop. Four points give BOP, 1, 2 and EOP.
    for (std::size_t i = 0; i + 1 < alignment.size(); ++i) {
        const CourseDirection direction = course_direction(alignment, i);
        const std::string course =
            masked(R"(   \\ \        \  )" + out.masks.distance, kind_text(direction.kind), FNDMS(direction.degrees),
                   plan_distance(alignment[i].point, alignment[i + 1].point));
        out.print_group({(i == 0 ? "  BOP" : masked(" ### ", i)) + place(alignment[i]) + course, ""});
    }
    out.print_group({"  EOP" + place(alignment.back())});
}

void print_equations(Printout& out, const Equations& equations) {
    if (equations.empty()) return;
    // Set as the report's heading and also called once below, where the table starts. It refers to
    // out, which must outlive it.
    const auto heading = [&out] {
        out.report.empty_lines(3);
        out.print_heads({"             S T A T I O N   E Q U A T I O N S", "",
                         "     EQUATION #       STATION BACK       STATION AHEAD "});
    };
    out.report.set_heading(heading);
    if (!out.report.has_room(10)) out.report.PHEADER();
    heading();
    const std::string mask = "       ###            " + out.state.STAFMT + "         " + out.state.STAFMT + " ";
    for (std::size_t i = 0; i < equations.size(); ++i) {
        out.print_group({masked(mask, i + 1, equations[i].back, equations[i].ahead), ""});
    }
}

void print_curves(Printout& out, const std::string& title, const Alignment& alignment, const Equations& equations,
                  const std::vector<Superelevation>& superelevation) {
    out.begin(title, {});
    const ElementTable elements = ALIGNGEOM(alignment);
    // The first and last elements are skipped. The same index reads both lists, so superelevation
    // needs an entry for each element printed.
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        out.print_group(curve_block(out, equations, static_cast<int>(i), elements[i], superelevation[i]));
    }
}

std::vector<Superelevation> superelevation_in_force(const DataFiles& files, const Alignment& in_force) {
    // If the stored superelevation does not fit, each point gets a blank entry, which keeps the
    // indexes in step with the alignment.
    if (!superelevation_fits(files, in_force)) return std::vector<Superelevation>(in_force.size());
    return read_superelevation(files, in_force);
}

}  // namespace

void print_survey_alignment(Printout& out, const std::string& title) {
    const auto alignment = read_alignment_if_present(out.files, KLSAG);
    if (!alignment) return;
    print_pi_table(out, title, *alignment, out.survey_equations);
    print_equations(out, out.survey_equations);
    print_curves(out, "SURVEY CURVES", *alignment, out.survey_equations,
                 std::vector<Superelevation>(alignment->size()));
}

void print_design_alignment(Printout& out, const std::string& title) {
    const auto alignment = read_alignment_if_present(out.files, KLDAG);
    if (!alignment) return;
    const std::vector<Superelevation> superelevation = superelevation_in_force(out.files, *alignment);
    print_pi_table(out, title, *alignment, out.design_equations);
    print_equations(out, out.design_equations);
    print_curves(out, "DESIGN CURVES AND SUPERELEVATION", *alignment, out.design_equations, superelevation);
}

}  // namespace vorentis::klhcop
