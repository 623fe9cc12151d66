/*
 * Turns the user's plot settings into sheets of placed cross-sections, and then supplies the
 * figures one by one. ask_plan alternates between the settings window and lay_out until a layout
 * succeeds or the user ends. lay_out measures each section in the station range and keeps just its
 * extent, so figure reads the section again when it is drawn. After an interruption, stop_at
 * records where the next plan is to go on.
 */
#include "lib/plot/plot_job.h"

#include <cmath>

#include "lib/alignment/alignment_files.h"
#include "lib/design/station_questions.h"
#include "lib/project/project_file.h"

namespace vorentis {
namespace {

/// No survey reaches this far; a plotter sent after such a point would be busy for days.
constexpr double farthest_point = 1e6;

// Chooses the sections to plot. A survey set must agree with the design set on NO and have no more
// surfaces, because the names and settings of the design set are applied to its surface numbers.
Project plotted_set(const Frame& frame, const Project& design_set) {
    if (plots_design_alignment(frame.state) || frame.state.TWOALIGN == 0) return design_set;
    Project survey_set = read_project(frame.files, SectionSet::survey);
    require(survey_set.NO == design_set.NO && survey_set.NS() <= design_set.NS());
    return survey_set;
}

}  // namespace

// The members are built in the order of their declaration: project before the window and set_,
// which are made from it, and set_ before the reader and the equations, which depend on which set
// was chosen.
PlotJob::PlotJob(Frame& frame, PlotOutput output)
    : project(read_project(frame.files)),
      window(frame, project, output),
      frame_(frame),
      output_(output),
      set_(plotted_set(frame, project)),
      reader_(frame.files, set_),
      equations_(read_equations(frame.files, set_.set == SectionSet::design ? KLDEQ : KLSEQ)) {}

std::optional<PlotPlan> PlotJob::ask_plan() {
    while (window.PLOTSETUP()) {
        if (auto plan = lay_out()) return plan;
    }
    return std::nullopt;
}

// Needs an earlier plan, since ask_sections then relies on an end that is already placed. The
// station goes into the settings so that a change by the user can be told from it.
void PlotJob::stop_at(int section) {
    stopped_at_ = section;
    window.settings.starting_station = set_.sections[section].station;
}

SectionFigure PlotJob::figure(const SheetGeometry& geometry, const Placement& placement) {
    show_progress(placement.section);
    return section_figure(geometry, set_, placement, plotted_surfaces(placement.section), frame_.state.TOL());
}

std::optional<PlotPlan> PlotJob::lay_out() {
    // Shows the reason and gives the empty result that sends ask_plan back to the window.
    const auto refuse = [&](const std::string& reason) {
        window.tell(reason);
        return std::nullopt;
    };
    const PaperUnit paper = output_ == PlotOutput::plotter ? PaperUnit::inch : PaperUnit::centimetre;
    const SheetGeometry geometry(window.settings, frame_.state, paper);
    if (geometry.columns_per_sheet() == 0) {
        return refuse(geometry.portrait ? "THE COLUMN HEIGHT IS MORE THAN THE SHEET LENGTH"
                                        : "THE COLUMN WIDTH IS MORE THAN THE SHEET LENGTH");
    }

    std::vector<SectionExtent> extents;
    const SectionSpan span = ask_sections();
    for (int section = span.first; section < span.end; ++section) {
        // A section with nothing visible is left out. The extent carries the section's index in
        // the set, because its place in this list may differ.
        if (const auto range = visible_range(geometry, plotted_surfaces(section))) extents.push_back({section, *range});
    }
    if (extents.empty()) return refuse("THERE IS NO CROSS-SECTION TO PLOT IN THIS STATION RANGE");

    PlotLayout layout = SHEETLAY(geometry, extents);
    if (layout.spacing_too_large) return refuse("THE MIN X-SEC SPACING IS TOO LARGE FOR THE COLUMN HEIGHT");
    if (layout.too_tall) {
        const std::string station = trimmed(masked(frame_.state.STAFMT, set_.sections[*layout.too_tall].station));
        return refuse("THE CROSS-SECTION AT " + station + " IS TOO TALL FOR THE COLUMN");
    }
    return PlotPlan{geometry, std::move(layout.sheets)};
}

/// A plot that goes on needs no question about its start, nor about an end that is as it was.
SectionSpan PlotJob::ask_sections() {
    const PLOTPARM& settings = window.settings;
    const std::vector<double> stations = section_stations(set_);
    // Within TOL the start counts as unchanged; beyond it the user has chosen another, and the
    // stop is forgotten.
    if (stopped_at_ && std::abs(settings.starting_station - stations[*stopped_at_]) > frame_.state.TOL()) {
        stopped_at_.reset();
    }
    const auto place = [&](double station) {
        return place_station(frame_, equations_, station, QuestionPlace::pop_up);
    };
    const PlacedStation start = stopped_at_ ? PlacedStation{} : place(settings.starting_station);
    // The test of stopped_at_ comes first: on a first plan end_ is still empty and must not be
    // looked into.
    if (!stopped_at_ || end_->equated != settings.ending_station) end_ = place(settings.ending_station);

    SectionSpan span = sections_in_range(equations_, stations, {start, *end_});
    // Replaces the start found from the blank PlacedStation above. If the end now lies before this
    // section, the span is empty and lay_out refuses it.
    if (stopped_at_) span.first = *stopped_at_;
    return span;
}

// The result has a slot for each of the NS surfaces, and one that is not plotted stays empty, so
// that surface n is found at n - 1. With NO 2 and NS 5, a survey section leaves the last three
// empty. The selection counts for the plotter only.
std::vector<Polyline> PlotJob::plotted_surfaces(int section) {
    // The design belongs to the design alignment: the survey's sections have none.
    const int last = plots_design_alignment(frame_.state) ? set_.NS() : set_.NO;
    std::vector<Polyline> surfaces(set_.NS());
    for (int surface = 1; surface <= last; ++surface) {
        if (output_ == PlotOutput::plotter && !window.settings.surfaces[surface - 1].selected) continue;
        surfaces[surface - 1] = reader_.points(set_.sections[section], surface);
        for (const SectionPoint& point : surfaces[surface - 1]) {
            require(std::abs(point.offset) < farthest_point && std::abs(point.elevation) < farthest_point,
                    Fault::overflow);
        }
    }
    return surfaces;
}

}  // namespace vorentis
