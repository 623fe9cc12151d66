#pragma once

#include <optional>
#include <vector>

#include "lib/design/station_range.h"
#include "lib/plot/plot_window.h"
#include "lib/plot/section_figure.h"
#include "lib/project/section_store.h"

namespace vorentis {

/// What the user has asked to have plotted.
struct PlotPlan {
    SheetGeometry geometry;
    std::vector<SheetLayout> sheets;
};

/// One run of a cross-section plot program: the settings, the sections, and their layout. Only the section in
/// hand is held in memory.
class PlotJob {
public:
    PlotJob(Frame& frame, PlotOutput output);

    /// Runs the settings window until its settings can be plotted. The whole range is laid out before anything is
    /// drawn, so that no paper is spent on a plot that cannot be finished. Nothing when the user ends the program.
    std::optional<PlotPlan> ask_plan();
    /// Makes the next plan go on from a section, unless the user changes the starting station.
    void stop_at(int section);

    /// Reads a section, and shows it as the one in hand.
    SectionFigure figure(const SheetGeometry& geometry, const Placement& placement);
    void show_progress(int section) { window.show_progress(set_.sections[section].station); }

    /// The design set, which names the surfaces whichever set is plotted.
    const Project project;
    PLOTWIND window;

private:
    std::optional<PlotPlan> lay_out();
    SectionSpan ask_sections();
    std::vector<Polyline> plotted_surfaces(int section);

    Frame& frame_;
    PlotOutput output_;
    Project set_;
    SectionReader reader_;
    Equations equations_;
    std::optional<int> stopped_at_;
    std::optional<PlacedStation> end_;
};

}  // namespace vorentis
