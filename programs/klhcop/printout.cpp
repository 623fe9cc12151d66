/*
 * Holds what the marked listings share: the masks for the units, both sets of equations and the
 * report. A listing calls begin once and then print_group for each row, which is also where F1 is
 * noticed.
 */
#include "programs/klhcop/printout.h"

#include "lib/alignment/alignment_files.h"
#include "lib/frame/prompts.h"
#include "lib/print/run_notices.h"

namespace vorentis::klhcop {
namespace {

UnitMasks masks_for(const COMVAR& state) {
    if (state.in_feet()) return {" ########.###", " ######.###", " ####.##", " ###.####", "##.##"};
    return {"########.####", "######.####", "####.###", "###.#####", "##.###"};
}

}  // namespace

// The masks and equations are made from state and files, so those two must stay declared before
// them in the class.
Printout::Printout(Frame& frame)
    : state(frame.state),
      files(frame.files),
      masks(masks_for(state)),
      survey_equations(read_equations(files, KLSEQ)),
      design_equations(read_equations(files, KLDEQ)),
      report(printed_report(frame)),
      frame_(frame) {
    offer_termination(frame);
}

void Printout::begin(const std::string& title, const std::vector<std::string>& heads,
                     const std::vector<std::string>& preamble) {
    // The heads are copied into the callback because it runs on later pages, after begin has
    // returned. It also holds this, so the Printout must stay where it is.
    report.begin_listing(title, [this, heads] {
        report.empty_lines(2);
        print_heads(heads);
    });
    report.empty_lines(2);
    for (const std::string& line : preamble) report.OUTLINE(line);
    print_heads(heads);
}

void Printout::print_heads(const std::vector<std::string>& heads) {
    if (heads.empty()) return;
    for (const std::string& line : heads) report.OUTLINE(line);
    report.rule();
    report.empty_lines();
}

void Printout::print_group(const std::vector<std::string>& lines) {
    // Checked before anything of the group is printed, so a group is never cut in half.
    if (f1_pressed(frame_)) {
        show_terminated(frame_);
        report.form_feed();
        frame_.SAVESTATE();
    }
    report.make_room(static_cast<int>(lines.size()));
    for (const std::string& line : lines) report.OUTLINE(line);
}

std::string Printout::station(const Equations& equations, double running, AtEquation tie) const {
    return masked(state.STAFMT, equated_station(equations, running, tie));
}

}  // namespace vorentis::klhcop
