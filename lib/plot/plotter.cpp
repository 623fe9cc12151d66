#include "lib/plot/plotter.h"

#include <algorithm>
#include <cmath>

#include "lib/frame/prompts.h"
#include "lib/plot/plot_job.h"

namespace vorentis {
namespace {

/// A surface in the order in which the pen runs over it.
std::vector<Stroke> pen_strokes(const Stroke& surface, bool open_at_centre, bool backwards) {
    std::vector<Stroke> strokes{surface};
    const auto gap = surface.begin() + points_on_left(surface);
    if (open_at_centre && gap != surface.begin() && gap != surface.end()) {
        strokes = {Stroke(surface.begin(), gap), Stroke(gap, surface.end())};
    }
    if (backwards) {
        std::ranges::reverse(strokes);
        for (Stroke& stroke : strokes) std::ranges::reverse(stroke);
    }
    return strokes;
}

class PlotterRun {
public:
    PlotterRun(Frame& frame, PlotterLink& link, Plotter& plotter, const SheetPrompt& prompt)
        : frame_(frame), link_(link), plotter_(plotter), prompt_(prompt), job_(frame, PlotOutput::plotter) {}

    void run() {
        try {
            auto plan = job_.ask_plan();
            while (plan && !plot(*plan)) plan = job_.ask_plan();
        } catch (const PlotTerminated&) {
            job_.window.clear_commands();
            abort();
        }
    }

private:
    /// False when the user wants to change the settings before the next sheet.
    bool plot(const PlotPlan& plan) {
        for (const SheetLayout& sheet : plan.sheets) {
            const int first_section = sheet.front().front().section;
            job_.show_progress(first_section);
            if (!ask_for_sheet()) {
                job_.stop_at(first_section);
                return false;
            }
            for (int column = 0; column < std::ssize(sheet);) column = draw_sheet_from(plan, sheet, column);
        }
        return true;
    }

    /// Returns the number of finished columns. That is fewer than the sheet has only when the line broke; the
    /// unfinished column is then drawn again in its own place, not over the first.
    int draw_sheet_from(const PlotPlan& plan, const SheetLayout& sheet, int column) {
        try {
            link_.open();
            plotter_.begin_sheet(plan.geometry);
            for (; column < std::ssize(sheet); ++column) {
                plotter_.begin_column(column);
                draw_column(plan.geometry, sheet[column]);
                if (column + 1 < std::ssize(sheet)) {
                    plotter_.end_column();
                } else {
                    &sheet == &plan.sheets.back() ? plotter_.end_plot() : plotter_.end_sheet();
                }
                link_.note_progress();
            }
            link_.close();
            return column;
        } catch (const LineBroken&) {
            return column;
        }
    }

    bool ask_for_sheet() {
        const WINBUF covered = MAKEWIND(frame_.screen, {18, 19, 24, 62}, frame_.state.HICOLOR, frame_.state.BGCOLOR);
        frame_.stress(20, prompt_.column, prompt_.text);
        frame_.say_marked(22, 22, "^BEGIN PLOTTING       ^CHANGE PARAMETERS");
        const Key key = wait_for(frame_, {'B', 'C'});
        KILLWIND(frame_.screen, covered);
        return key == 'B';
    }

    void draw_column(const SheetGeometry& geometry, const ColumnLayout& column) {
        for (const Placement& placement : column) {
            look_for_f1();
            plotter_.label_section(job_.figure(geometry, placement));
        }
        plotter_.begin_surfaces();

        // Each surface starts on the side where the last one ended.
        bool backwards = false;
        for (const Placement& placement : column) {
            const SectionFigure figure = job_.figure(geometry, placement);
            for (int i = 0; i < std::ssize(figure.surfaces); ++i) {
                const Stroke& surface = figure.surfaces[i];
                if (surface.empty()) continue;
                look_for_f1();
                plotter_.draw_surface(job_.window.settings.surfaces[i],
                                      pen_strokes(surface, is_overbreak(job_.project, i + 1), backwards));
                if (surface.size() > 1) backwards = !backwards;
            }
        }
    }

    void look_for_f1() {
        if (f1_pressed(frame_)) throw PlotTerminated{};
    }

    void abort() {
        if (!link_.is_open()) return;
        // The user has given up, perhaps because the plotter is dead: it gets one short chance to hear of it.
        link_.patience = std::chrono::seconds(1);
        try {
            plotter_.abort();
            link_.close();
            return;
        } catch (const Error&) {
        } catch (const LineBroken&) {
        } catch (const PlotTerminated&) {
        }
        // However it failed, the line is given up.
        link_.drop();
    }

    Frame& frame_;
    PlotterLink& link_;
    Plotter& plotter_;
    SheetPrompt prompt_;
    PlotJob job_;
};

}  // namespace

BedPoint sideways(BedPoint from, BedPoint to) {
    // A plotter stream is read to the step, so a vertical segment takes the right angle as the plotters have always
    // been sent it, to four decimals, and not as pi / 2.
    constexpr double right_angle = 1.5708;
    const double angle = to.x == from.x ? right_angle : std::atan((to.y - from.y) / (to.x - from.x));
    return {-std::sin(angle), std::cos(angle)};
}

std::array<BedPoint, 5> band_around(BedPoint from, BedPoint to, BedPoint distance) {
    const BedPoint direction = sideways(from, to);
    const auto beside = [&](BedPoint point, int side) {
        return BedPoint{point.x + side * direction.x * distance.x, point.y + side * direction.y * distance.y};
    };
    return {beside(to, 1), beside(from, 1), beside(from, -1), beside(to, -1), to};
}

void plot_sections(Frame& frame, PlotterLink& link, Plotter& plotter, const SheetPrompt& prompt) {
    PlotterRun(frame, link, plotter, prompt).run();
}

}  // namespace vorentis
